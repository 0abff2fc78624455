#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One field of a posted form. A field with a file name is sent as a file part (multipart only).
struct FormField {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
};

// One HTTP POST that runs without blocking the frame: Poll() moves it on and returns at once, so a
// routine calls it once a frame until done(). Certificates are checked against the system's store.
class HttpRequest {
public:
    enum class Encoding { UrlEncoded, Multipart };

    HttpRequest();
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Starts the post of `fields`, in their order. A request that cannot even start is done at once
    // with a transport error.
    void Post(const std::string& url, Encoding encoding, const std::vector<FormField>& fields);
    // Moves the transfer on; true once it has finished (answered or failed).
    bool Poll();
    // Abandons the transfer: nothing of it arrives later, and done() stays false.
    void Stop();

    bool done() const { return done_; }
    // True when no answer came (no connection, reset, bad certificate...); transportError() says why.
    bool transportFailed() const { return !transportError_.empty(); }
    const std::string& transportError() const { return transportError_; }
    long status() const { return status_; }
    const std::string& body() const { return body_; }

    // The body of an application/x-www-form-urlencoded form: names and values percent-encoded
    // (letters, digits and "-._~" stay, a space becomes "+"), joined by "=" and "&".
    static std::string UrlEncode(const std::vector<FormField>& fields);

    // Test hook: from now on certificates are checked against this file alone (empty: the system's
    // store again). Only tests call it, for their own local server.
    static void TrustOnly(std::filesystem::path certificateFile);

private:
    struct Transfer;
    void finish(std::string transportError);

    std::unique_ptr<Transfer> transfer_;
    bool done_ = false;
    std::string transportError_;
    long status_ = 0;
    std::string body_;
};

} // namespace engine
