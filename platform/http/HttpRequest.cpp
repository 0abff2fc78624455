/*
 * Posts a form over HTTPS with libcurl's multi interface, so that no call waits for the network.
 * Post builds a Transfer holding the curl handles and the buffers they point into, and Poll drives
 * it. Both report an ending through finish, which records the outcome and frees the Transfer.
 * Status and body are copied out before that, so they outlive it.
 */
#include "platform/http/HttpRequest.h"

#include <curl/curl.h>
#include <mutex>

namespace engine {

namespace {

// One path shared by all requests and read when a Post starts; while it is empty, curl's default
// certificate settings apply.
std::filesystem::path& trustedFile() {
    static std::filesystem::path file;
    return file;
}

// May be called many times per answer, each with the next piece. Returning a count other than the
// one given would make curl abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void escapeInto(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : text) {
        // Unsigned, because a negative char would break the shift and the table index below. The
        // byte 0xC3 becomes "%C3".
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
            b == '.' || b == '_' || b == '~') {
            out += c;
        } else if (b == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0x0f];
        }
    }
}

} // namespace

// Everything curl holds pointers to during a transfer, kept together so that the buffers live as
// long as the handles.
struct HttpRequest::Transfer {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    std::string postBody;
    std::string received;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // Order matters: the easy handle leaves the multi handle before it is cleaned up, and the
        // form it refers to is freed only after it.
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (multi) curl_multi_cleanup(multi);
    }
};

// Defined here, where Transfer is a complete type, as unique_ptr needs in order to delete it.
HttpRequest::HttpRequest() = default;
HttpRequest::~HttpRequest() = default;

void HttpRequest::TrustOnly(std::filesystem::path certificateFile) {
    trustedFile() = std::move(certificateFile);
}

std::string HttpRequest::UrlEncode(const std::vector<FormField>& fields) {
    std::string out;
    for (const FormField& f : fields) {
        if (!out.empty()) out += '&';
        escapeInto(out, f.name);
        out += '=';
        escapeInto(out, f.value);
    }
    return out;
}

void HttpRequest::Post(const std::string& url, Encoding encoding, const std::vector<FormField>& fields) {
    // curl's global setup must run before any handle is made, and once is enough for the process.
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    // Posting again drops a transfer still under way, and the fields below are reset so no old
    // result shows through.
    transfer_ = std::make_unique<Transfer>();
    done_ = false;
    transportError_.clear();
    status_ = 0;
    body_.clear();
    Transfer& t = *transfer_;
    t.multi = curl_multi_init();
    t.easy = curl_easy_init();
    if (!t.multi || !t.easy) {
        finish("cannot start a request");
        return;
    }
    curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t.received);
    // Keeps curl from using signals, which do not mix well with threads.
    curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
    // Any other scheme, plain http included, ends in a transport error.
    curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host being called.
    curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustedFile().empty()) {
        curl_easy_setopt(t.easy, CURLOPT_CAINFO, trustedFile().c_str());
        curl_easy_setopt(t.easy, CURLOPT_CAPATH, nullptr);
    }
    if (encoding == Encoding::Multipart) {
        t.mime = curl_mime_init(t.easy);
        for (const FormField& f : fields) {
            curl_mimepart* part = curl_mime_addpart(t.mime);
            curl_mime_name(part, f.name.c_str());
            // The explicit length keeps zero bytes inside a value; curl copies the data.
            curl_mime_data(part, f.value.data(), f.value.size());
            if (!f.fileName.empty()) curl_mime_filename(part, f.fileName.c_str());
            if (!f.contentType.empty()) curl_mime_type(part, f.contentType.c_str());
        }
        curl_easy_setopt(t.easy, CURLOPT_MIMEPOST, t.mime);
    } else {
        // curl does not copy POSTFIELDS, so the encoded text has to live in the Transfer and not
        // in a local.
        t.postBody = UrlEncode(fields);
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, t.postBody.data());
        curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
    }
    if (curl_multi_add_handle(t.multi, t.easy) != CURLM_OK) finish("cannot start a request");
}

bool HttpRequest::Poll() {
    // Before a Post there is nothing to drive, and after the end the result simply repeats.
    if (done_ || !transfer_) return done_;
    Transfer& t = *transfer_;
    int running = 0;
    if (curl_multi_perform(t.multi, &running) != CURLM_OK) {
        finish("the transfer failed");
        return true;
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(t.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        const CURLcode result = msg->data.result;
        if (result == CURLE_OK) {
            // Read before finish() frees the handle. An answer such as 404 also arrives here as
            // CURLE_OK, so callers must check status() too.
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status_);
            body_ = std::move(t.received);
            finish({});
        } else {
            // The message becomes a std::string argument before finish() frees the buffer it came
            // from; curl's general text stands in when the buffer is empty.
            finish(t.error[0] ? t.error : curl_easy_strerror(result));
        }
        // Must leave the loop now, since finish() has freed the multi handle the loop reads from.
        return true;
    }
    return false;
}

void HttpRequest::Stop() {
    transfer_.reset();
}

void HttpRequest::finish(std::string transportError) {
    transportError_ = std::move(transportError);
    done_ = true;
    // Frees the handles and buffers, so callers must not touch their Transfer reference after
    // finish().
    transfer_.reset();
}

} // namespace engine
