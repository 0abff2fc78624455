/*
 * Plays the cloud save service for the tests: a TLS server on the loopback interface, plus a bare
 * socket that resets its connections. The server thread splits each POST into named parts and
 * passes them to handle(), which records the request, applies the current mode and, if the mode
 * gives no answer itself, checks the key and works on an in-memory file map. Tests steer and
 * inspect it from their own thread, so mutex_ guards the mode, the release flags, the recorded
 * requests and the files. The destructor wakes waiting handlers before it joins the threads.
 */
#include "services/CloudEndpoint.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

const std::string kPath = "/api/savedata/Quillbrook/ES3Cloud.php";

// Writes two lowercase digits per byte, so 0xA9 becomes "a9". The cast to unsigned comes first
// because a negative char would give a negative index.
std::string hexOf(const std::string& bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += hex[b >> 4];
        out += hex[b & 0x0f];
    }
    return out;
}

// Files are kept by the hex of the user bytes and the file name: no path is ever built from them.
std::string keyOf(const std::string& user, const std::string& file) {
    // A colon is not a hex digit, so the halves cannot run together: user "a" with file "bc" gives
    // "61:6263", and "ab" with "c" gives "6162:63".
    return hexOf(user) + ":" + hexOf(file);
}

// Returns -1 for a character that is not a hex digit, which formDecode uses to recognise a broken
// escape.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Turns + into a space and %XX into one byte, so "%2B+" becomes a plus and a space. An incomplete
// or invalid escape such as "%4" is copied as it stands.
std::string formDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits on & and = before decoding, so an encoded %26 or %3D inside a value is not taken for a
// separator.
std::vector<CloudEndpoint::Part> parseUrlEncoded(const std::string& body) {
    std::vector<CloudEndpoint::Part> parts;
    size_t at = 0;
    // An empty body gives no parts. Allowing at to equal the size means that "a=1&" yields a
    // second part with an empty name.
    while (at <= body.size() && !body.empty()) {
        size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(at, end - at);
        const size_t eq = pair.find('=');
        CloudEndpoint::Part p;
        p.name = formDecode(pair.substr(0, eq));
        // Only the first = divides the pair, so "a=b=c" has the value "b=c". Without one, the
        // whole pair is the name and the value is empty.
        p.value = eq == std::string::npos ? "" : formDecode(pair.substr(eq + 1));
        parts.push_back(std::move(p));
        at = end + 1;
    }
    return parts;
}

// A key and a self-signed certificate for 127.0.0.1, made fresh for each server.
void makeCertificate(EVP_PKEY*& key, X509*& cert) {
    // The caller owns both objects and must free them.
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // X.509 counts versions from zero, so 2 means version 3, which the extensions below require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The validity starts an hour in the past, so a small clock difference does not make the
    // certificate look not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        // X509_add_ext stores a copy, so the extension is still ours to free.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    X509_sign(cert, key, EVP_sha256());
}

} // namespace

// Returns the first part of that name. A missing field and an empty one both give an empty string,
// and handle() treats them alike.
std::string CloudEndpoint::Received::field(const std::string& name) const {
    for (const Part& p : parts)
        if (p.name == name) return p.value;
    return {};
}

CloudEndpoint::CloudEndpoint(const std::filesystem::path& folder, std::string apiKey)
    : apiKey_(std::move(apiKey)) {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    makeCertificate(key, cert);
    // Only the certificate is written out, without the key.
    certificate_ = folder / "endpoint.pem";
    if (FILE* f = std::fopen(certificate_.c_str(), "w")) {
        PEM_write_X509(f, cert);
        std::fclose(f);
    }
    // The server's TLS context holds its own references, so the local ones can be freed right
    // after.
    server_ = std::make_unique<httplib::SSLServer>(cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);

    server_->Post(kPath, [this](const httplib::Request& req, httplib::Response& res,
                                const httplib::ContentReader& reader) {
        // Multipart bodies arrive part by part, in the order sent; the others as their raw bytes.
        std::string body;
        std::vector<Part> parts;
        if (req.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& header) {
                    // Each header opens a new part, and the data callback appends to the last one
                    // because a value may arrive in several chunks.
                    parts.push_back({header.name, header.filename, header.content_type, {}});
                    return true;
                },
                [&](const char* data, size_t size) {
                    parts.back().value.append(data, size);
                    return true;
                });
        } else {
            reader([&](const char* data, size_t size) {
                body.append(data, size);
                return true;
            });
            parts = parseUrlEncoded(body);
        }
        int status = 200;
        std::string reply;
        bool drop = false;
        handle(req.get_header_value("Content-Type"), body, std::move(parts), status, reply, drop);
        res.status = status;
        if (drop) {
            // Announces 64 bytes, then the provider fails at once, so the client sees a response
            // that ends before its body.
            res.set_content_provider(64, "application/octet-stream",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
        } else if (!reply.empty()) {
            res.set_content(reply, "text/plain");
        }
    });
    // Binding happens before the thread starts, so port_ is already known when host() is called.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits for the accept loop, so the host can be used once the constructor returns and stop()
    // has a running server to end.
    while (!server_->is_running())
        std::this_thread::yield();

    // The resetting port: accepts, then closes at once with no linger, which sends a reset.
    resetSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(resetSocket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // The port in addr was left at zero, which lets the system pick a free one; getsockname then
    // reads back the choice.
    socklen_t len = sizeof addr;
    ::getsockname(resetSocket_, reinterpret_cast<sockaddr*>(&addr), &len);
    resetPort_ = ntohs(addr.sin_port);
    ::listen(resetSocket_, 8);
    resetThread_ = std::thread([this] { resetLoop(); });
}

CloudEndpoint::~CloudEndpoint() {
    {
        // The flags change under the lock, so a hanging handler cannot miss them between testing
        // its condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        release_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
    ::shutdown(resetSocket_, SHUT_RDWR);
    ::close(resetSocket_);
    // Shutting the listening socket down makes the blocked accept fail, which ends resetLoop and
    // lets this join return.
    resetThread_.join();
}

void CloudEndpoint::resetLoop() {
    for (;;) {
        const int s = ::accept(resetSocket_, nullptr, nullptr);
        if (s < 0) return;
        linger off{1, 0};
        ::setsockopt(s, SOL_SOCKET, SO_LINGER, &off, sizeof off);
        ::close(s);
    }
}

std::string CloudEndpoint::host() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::string CloudEndpoint::resetHost() const {
    return "127.0.0.1:" + std::to_string(resetPort_);
}

// Also clears the release flag, so an earlier Release() does not let the next hanging request
// straight through.
void CloudEndpoint::setMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
    release_ = false;
}

void CloudEndpoint::Release() {
    {
        std::lock_guard lock(mutex_);
        release_ = true;
    }
    released_.notify_all();
}

// Makes handle() give this status and body to whatever is asked, before the key is looked at.
void CloudEndpoint::answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Answer;
    answerStatus_ = status;
    answerBody_ = std::move(body);
}

// Returns a copy made under the lock, so a test can walk through it while the server records more.
std::vector<CloudEndpoint::Received> CloudEndpoint::requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool CloudEndpoint::holds(const std::string& user) {
    std::lock_guard lock(mutex_);
    return files_.count(keyOf(user, "AutoSave.es3")) > 0;
}

// Returns an empty string both for no file and for an empty file; holds() tells the two apart.
std::string CloudEndpoint::stored(const std::string& user) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(keyOf(user, "AutoSave.es3"));
    return it == files_.end() ? std::string() : it->second;
}

// Puts a file in place directly, without a request or a key check, and replaces one already held
// for that user.
void CloudEndpoint::store(const std::string& user, std::string bytes) {
    std::lock_guard lock(mutex_);
    files_[keyOf(user, "AutoSave.es3")] = std::move(bytes);
}

// Runs on a server thread. The caller presets status to 200 and leaves reply empty, so a path that
// returns without setting them sends an empty success.
void CloudEndpoint::handle(const std::string& contentType, const std::string& body, std::vector<Part> parts,
                           int& status, std::string& reply, bool& drop) {
    Received r;
    r.contentType = contentType;
    r.body = body;
    r.parts = std::move(parts);
    std::unique_lock lock(mutex_);
    // Recorded before the wait below, so a test can see that a hanging request has arrived.
    requests_.push_back(r);
    // The mode is fixed at this point. A hanging request, once released, falls through to the
    // normal handling even if the mode has changed since.
    const Mode mode = mode_;
    if (mode == Mode::Hang) {
        // The wait gives up the mutex while it sleeps, which is what lets the test call requests()
        // and Release() meanwhile.
        released_.wait(lock, [this] { return release_; });
        if (stopping_) return;
    }
    const bool upload = !r.field("putFile").empty();
    const bool download = !r.field("getFile").empty();
    const bool remove = !r.field("deleteFile").empty();
    switch (mode) {
    case Mode::Drop:
        drop = true;
        return;
    case Mode::Status500:
        status = 500;
        return;
    case Mode::Answer:
        status = answerStatus_;
        reply = answerBody_;
        return;
    case Mode::Status403:
        status = 403;
        reply = kForbidden;
        return;
    case Mode::UploadOk:
        // Answers upload and delete with a body and without touching the files; a download goes on
        // to the normal path.
        if (!download) {
            reply = "OK";
            return;
        }
        break;
    case Mode::DownloadHtml:
        if (download) {
            reply = "<html><body>Welcome to our hosting</body></html>";
            return;
        }
        break;
    default:
        break;
    }
    // Reached only when the mode gave no answer of its own, so a forced reply does not depend on
    // the key.
    if (r.field("apiKey") != apiKey_) {
        status = 403;
        reply = "Wrong API key " + r.field("apiKey");
        return;
    }
    const std::string user = r.field("user");
    if (upload) {
        files_[keyOf(user, r.field("putFile"))] = r.field("data");
    } else if (download) {
        auto it = files_.find(keyOf(user, r.field("getFile")));
        // A file that is not held leaves the reply empty with status 200; the client has to read
        // that as not found.
        if (it != files_.end()) reply = it->second;
    } else if (remove) {
        files_.erase(keyOf(user, r.field("deleteFile")));
    } else {
        status = 400;
        reply = "No operation given";
    }
}
