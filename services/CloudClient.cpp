/*
 * Runs one cloud operation at a time as a form POST and turns the answer into a done flag and an
 * error text. start() makes a fresh State, posts the fields and hands the State to runRequest,
 * which polls once a frame and then calls judge(); a download goes on to takeDownload(), which
 * checks the body before replacing the local file. After an upload or a stored download the save
 * file's write time is noted under kSyncKey, and later downloads compare against it to spot local
 * progress.
 */
#include "services/CloudClient.h"

#include "platform/Save.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

using namespace engine;

struct CloudClient::State {
    Operation op = Operation::Upload;
    std::string apiKey;
    bool keepUnsyncedLocal = false;
    // The local file's last-write time when its bytes were read for the upload.
    std::string uploadedWriteTime;
    HttpRequest request;
    // Set by Stop(); runRequest then leaves without judging, so done stays false.
    bool stopped = false;
    bool done = false;
    bool isError = false;
    bool unavailable = false;
    std::string error;

    void fail(std::string text) {
        // The key must never reach a log or a panel, whatever the server echoes back.
        if (!apiKey.empty()) {
            for (size_t at = text.find(apiKey); at != std::string::npos; at = text.find(apiKey, at))
                text.replace(at, apiKey.size(), "(key)");
        }
        isError = true;
        error = std::move(text);
        done = true;
    }
    void judge();
    void takeDownload(const std::string& body);
};

namespace {

// Nanoseconds since the clock's epoch as decimal text, or empty when the file has no write time.
std::string writeTimeText(SaveLibrary& library) {
    const auto t = library.lastWriteTime(CloudClient::kFile);
    if (!t) return {};
    return std::to_string(
        std::chrono::duration_cast<std::chrono::nanoseconds>(t->time_since_epoch()).count());
}

void noteSync(const std::string& writeTime) {
    // Without a write time the earlier note stays as it is.
    if (writeTime.empty()) return;
    SaveLibrary& library = SaveLibrary::current();
    library.Save(CloudClient::kSyncKey, writeTime);
    library.Sync();
}

// Objects and lists no deeper than a save file may be.
bool isSaveFile(const std::string& body) {
    // With exceptions switched off, a parse error gives a discarded value instead of a throw.
    const auto json = nlohmann::ordered_json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    // An explicit stack instead of recursion, so this walk doesn't use up the call stack on deep
    // nesting. The root is level 1 and each value inside a container, scalars too, is one deeper:
    // {"a":[5]} reaches level 3.
    std::vector<std::pair<const nlohmann::ordered_json*, int>> open{{&json, 1}};
    while (!open.empty()) {
        // Copied, because pop_back destroys the entry.
        const auto [node, depth] = open.back();
        open.pop_back();
        if (depth > SaveFile::kMaxDepth) return false;
        if (node->is_structured())
            for (const auto& child : *node)
                open.emplace_back(&child, depth + 1);
    }
    return true;
}

// The shared pointer is taken by value, so the State lives as long as this routine, even if the
// client is destroyed during the request.
Routine runRequest(std::shared_ptr<CloudClient::State> s) {
    while (!s->stopped && !s->request.Poll())
        co_await NextFrame();
    // The loop ends on a stop as well as on an answer, and a stopped operation must not touch the
    // save file.
    if (s->stopped) co_return;
    s->judge();
}

} // namespace

// The meaning of the body depends on the operation. An empty body means a missing file for a
// download, but is the only success for an upload or delete, where any text is an error even with
// status 200.
void CloudClient::State::judge() {
    const std::string& body = request.body();
    if (request.transportFailed()) return fail("Error: " + request.transportError());
    const long status = request.status();
    if (status >= 400) {
        // Passed on without a prefix: CloudMainMenu compares the whole error text with
        // PesanPenggunaBaru, so added words would break a match.
        if (!body.empty()) return fail(body);
        return fail("Server returned " + std::to_string(status) + " error with no message");
    }
    if (op == Operation::Download) {
        if (body.empty()) return fail("File " + std::string(kFile) + " was not found on the server.");
        return takeDownload(body);
    }
    if (!body.empty()) return fail("Server error: '" + body + "'");
    // Notes the time taken when the bytes were read, not the present one, so a save made during
    // the upload still counts as unsynced.
    if (op == Operation::Upload) noteSync(uploadedWriteTime);
    done = true;
}

void CloudClient::State::takeDownload(const std::string& body) {
    if (!isSaveFile(body)) return fail("Error: the downloaded " + std::string(kFile) + " is not a save file");
    SaveLibrary& library = SaveLibrary::current();
    if (keepUnsyncedLocal && library.lastWriteTime(kFile)) {
        const std::string local = writeTimeText(library);
        // Both times are decimal text, so the longer one is the larger number and equal lengths
        // compare digit by digit. By text order alone "999" would come after "1000".
        const std::string synced = library.Load<std::string>(kSyncKey, "");
        // Newer than the last sync (or never synced): local progress the cloud hasn't got.
        if (synced.empty() || local.size() > synced.size() ||
            (local.size() == synced.size() && local > synced)) {
            done = true;
            return;
        }
    }
    if (!library.WriteBytes(body, kFile)) return fail("Error: cannot write " + std::string(kFile));
    // Writing gave the file a new write time. Without this note the next download would take the
    // copy just fetched for local progress.
    noteSync(writeTimeText(library));
    done = true;
}

std::string CloudClient::Url(std::string_view host) {
    if (host.empty()) return {};
    return "https://" + std::string(host) + std::string(kPath);
}

CloudClient::CloudClient(std::string url, std::string apiKey)
    : url_(std::move(url)), apiKey_(std::move(apiKey)), state_(std::make_shared<State>()) {}

CloudClient::~CloudClient() {
    Stop();
}

void CloudClient::StartUpload(Component& owner, const std::string& id, const std::string& username) {
    start(owner, Operation::Upload, id, username);
}

void CloudClient::StartDownload(Component& owner, const std::string& id, const std::string& username) {
    start(owner, Operation::Download, id, username);
}

void CloudClient::StartDelete(Component& owner, const std::string& id, const std::string& username) {
    start(owner, Operation::Delete, id, username);
}

void CloudClient::start(Component& owner, Operation op, const std::string& id, const std::string& username) {
    Stop();
    // A new State, not a cleared one: the routine of a stopped operation may still hold the old
    // State and has to find its stopped flag there.
    state_ = std::make_shared<State>();
    State& s = *state_;
    s.op = op;
    s.apiKey = apiKey_;
    // Copied at the start, so a caller has to set the flag before StartDownload.
    s.keepUnsyncedLocal = keepUnsyncedLocal;
    // Fails before anything is sent, and done() is already true when the Start call returns. A
    // missing local file ends an upload the same way.
    if (url_.empty()) {
        s.unavailable = true;
        return s.fail(std::string(kNoHost));
    }
    const std::string user = UserText(id, username);
    const std::string file(kFile);
    std::vector<FormField> fields{{"apiKey", apiKey_, {}, {}}};
    HttpRequest::Encoding encoding = HttpRequest::Encoding::UrlEncoded;
    switch (op) {
    case Operation::Upload: {
        SaveLibrary& library = SaveLibrary::current();
        auto bytes = library.ReadBytes(kFile);
        const auto written = library.lastWriteTime(kFile);
        if (!bytes || !written) return s.fail("Error: there is no local " + file + " to upload");
        s.uploadedWriteTime = writeTimeText(library);
        // The form carries whole seconds, rounded: 12.6 is sent as 13. The sync note keeps
        // nanoseconds.
        const double seconds = std::chrono::duration<double>(written->time_since_epoch()).count();
        fields.push_back({"putFile", file, {}, {}});
        fields.push_back({"timestamp", std::to_string(std::llround(seconds)), {}, {}});
        fields.push_back({"user", user, {}, {}});
        fields.push_back({"data", std::move(*bytes), "data.dat", "multipart/form-data"});
        encoding = HttpRequest::Encoding::Multipart;
        break;
    }
    case Operation::Download:
        fields.push_back({"getFile", file, {}, {}});
        fields.push_back({"user", user, {}, {}});
        break;
    case Operation::Delete:
        fields.push_back({"deleteFile", file, {}, {}});
        fields.push_back({"user", user, {}, {}});
        break;
    }
    s.request.Post(url_, encoding, fields);
    owner.StartCoroutine(runRequest(state_));
}

void CloudClient::Stop() {
    // A finished operation keeps its result; stopping it changes nothing.
    if (!state_ || state_->done) return;
    state_->stopped = true;
    state_->request.Stop();
}

bool CloudClient::done() const {
    return state_->done;
}

bool CloudClient::isError() const {
    return state_->isError;
}

const std::string& CloudClient::error() const {
    return state_->error;
}

bool CloudClient::unavailable() const {
    return state_->unavailable;
}

// The digest is 20 arbitrary bytes, so many of them usually turn into U+FFFD. Upload, download and
// delete reach the same copy only while equal input gives equal text, so a change here would cut
// players off from saves already stored.
std::string CloudClient::UserText(std::string_view id, std::string_view username) {
    if (id.empty()) return {};
    std::string joined(id);
    joined += username;
    const auto digest = Digest::Sha1(joined);
    return DecodeUtf8(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string CloudClient::DecodeUtf8(std::string_view bytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        int need = 0;
        // The range allowed for the second byte; later bytes go back to 80 to BF. E0 and F0 raise
        // the lower end to refuse overlong forms, ED lowers the upper end to refuse surrogates,
        // and F4 to refuse values above U+10FFFF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            need = 1;
        } else if (c == 0xE0) {
            need = 2;
            lo = 0xA0;
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            need = 2;
        } else if (c == 0xED) {
            need = 2;
            hi = 0x9F;
        } else if (c == 0xF0) {
            need = 3;
            lo = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            need = 3;
        } else if (c == 0xF4) {
            need = 3;
            hi = 0x8F;
        } else {
            // C0, C1, F5 and above, and a continuation byte without a lead can't begin a sequence;
            // each is replaced on its own.
            out += kReplacement;
            ++i;
            continue;
        }
        // The longest valid start of a sequence is one replacement character.
        size_t j = i + 1;
        int got = 0;
        while (got < need && j < n) {
            const auto u = static_cast<unsigned char>(bytes[j]);
            if (u < lo || u > hi) break;
            lo = 0x80;
            hi = 0xBF;
            ++got;
            ++j;
        }
        if (got == need)
            out.append(bytes.substr(i, j - i));
        else
            out += kReplacement;
        // The byte that broke a sequence is read again as a new start. E2 82 41 gives one U+FFFD
        // and then "A"; ED A0 80 gives three, since A0 is refused right after ED.
        i = j;
    }
    return out;
}

std::string CloudClient::ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}
