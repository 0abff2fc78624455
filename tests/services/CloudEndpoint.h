#pragma once
// A local HTTPS server that speaks the cloud save protocol, for the client's tests. Its certificate
// is made at start; each stored file sits under a key derived from the user bytes. Switches make it
// answer with every kind of reply or fault the client must judge.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

class CloudEndpoint {
public:
    enum class Mode {
        Normal,
        Hang,         // holds every reply until Release()
        Drop,         // sends the headers, then closes before the promised body
        Status500,    // 500, empty body
        Status403,    // 403 with a text
        UploadOk,     // an upload or delete answered 200 with a body
        DownloadHtml, // a download answered 200 with an HTML page
        Answer        // every request answered with the status and body given to answer()
    };

    struct Part {
        std::string name;
        std::string fileName;
        std::string contentType;
        std::string value;
    };
    struct Received {
        std::string contentType;
        std::string body;        // the raw body of a form that is not multipart
        std::vector<Part> parts; // the fields in their order (either encoding)
        std::string field(const std::string& name) const;
    };

    explicit CloudEndpoint(const std::filesystem::path& folder, std::string apiKey = "0123456789ab");
    ~CloudEndpoint();

    // "127.0.0.1:<port>", the host the settings name.
    std::string host() const;
    // A port that resets every connection as it comes.
    std::string resetHost() const;
    const std::filesystem::path& certificate() const { return certificate_; }

    void setMode(Mode mode);
    void Release();
    void answer(int status, std::string body);

    std::vector<Received> requests();
    bool holds(const std::string& user);
    std::string stored(const std::string& user);
    void store(const std::string& user, std::string bytes);

    static constexpr const char* kForbidden = "Forbidden: this key may not write";

private:
    void handle(const std::string& contentType, const std::string& body, std::vector<Part> parts, int& status,
                std::string& reply, bool& drop);
    void resetLoop();

    std::string apiKey_;
    std::filesystem::path certificate_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
    int resetSocket_ = -1;
    int resetPort_ = 0;
    std::thread resetThread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    bool stopping_ = false;
    Mode mode_ = Mode::Normal;
    int answerStatus_ = 200;
    std::string answerBody_;
    std::vector<Received> requests_;
    std::map<std::string, std::string> files_;
};
