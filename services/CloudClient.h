#pragma once
// The client of the cloud save endpoint: upload, download and delete of the save file, each one form
// POST, judged by the endpoint's answer. Each operation runs as a routine on the component that
// starts it; the caller polls done() once a frame and may Stop() it.
#include "platform/Engine.h"
#include "platform/Http.h"

#include <memory>
#include <string>
#include <string_view>

class CloudClient {
public:
    static constexpr std::string_view kFile = "AutoSave.es3";
    static constexpr std::string_view kPath = "/api/savedata/Quillbrook/ES3Cloud.php";
    // The error of every operation while the settings file names no cloud host.
    static constexpr std::string_view kNoHost =
        "Cloud save is unavailable: the settings file sets no cloud host (cloud.host).";
    // Where the client notes the save file's last-write time at its last upload or download.
    static constexpr std::string_view kSyncKey = "cloudSyncTime";

    // The endpoint on `host` ("name" or "name:port"); empty for an empty host.
    static std::string Url(std::string_view host);

    CloudClient(std::string url, std::string apiKey);
    ~CloudClient();
    CloudClient(const CloudClient&) = delete;
    CloudClient& operator=(const CloudClient&) = delete;

    void StartUpload(engine::Component& owner, const std::string& id, const std::string& username);
    void StartDownload(engine::Component& owner, const std::string& id, const std::string& username);
    void StartDelete(engine::Component& owner, const std::string& id, const std::string& username);
    // Abandons the operation: done() stays false and nothing of it is written later.
    void Stop();

    bool done() const;
    bool isError() const;
    const std::string& error() const;
    // The operation failed at once because no host is set.
    bool unavailable() const;

    // A download keeps a local save file that changed since the last upload or download (progress
    // not yet in the cloud) and reports success; the file goes up with the next upload.
    bool keepUnsyncedLocal = false;

    // The "user" field: the SHA-1 of id + username, its bytes read as UTF-8 ("" for an empty id).
    static std::string UserText(std::string_view id, std::string_view username);
    // UTF-8 text from any bytes: each maximal invalid sequence becomes U+FFFD.
    static std::string DecodeUtf8(std::string_view bytes);
    // ASCII-only upper case, whatever the locale.
    static std::string ToUpperAscii(std::string_view text);

    struct State;

private:
    enum class Operation { Upload, Download, Delete };
    void start(engine::Component& owner, Operation op, const std::string& id, const std::string& username);

    std::string url_;
    std::string apiKey_;
    std::shared_ptr<State> state_;
};
