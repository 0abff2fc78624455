/*
 * Exercises CloudClient against a local CloudEndpoint and checks both ends: the bytes the endpoint
 * received and stored, and the local save file and error text the client leaves behind. The plain
 * tests cover the text functions without a network. Most of the others go through run(), which
 * starts one operation on a component of the fixture's scene and waits until the client is done.
 * Tests that set a flag first, stop midway or expect an immediate failure build their own client.
 */
#include "services/CloudFixture.h"

#include "services/CloudClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The client's Start calls take a component, and this empty one serves as that argument.
class Owner : public Component {};

// The identity whose user text holds `byte`: found by trying names in order, so always the same.
std::string idWithByte(char byte) {
    // A user text comes from a 20-byte SHA-1, in which a given ASCII byte turns up for roughly one
    // name in thirteen, so the search normally ends early. Decoding leaves ASCII bytes unchanged.
    // If no name fits, the result is empty, which the caller asserts against.
    for (int i = 0; i < 100000; ++i) {
        const std::string id = "player" + std::to_string(i);
        if (CloudClient::UserText(id, "desk").find(byte) != std::string::npos) return id;
    }
    return {};
}

// Adds a loaded scene with an Owner to the cloud fixture, along with run() for whole operations.
class CloudClientTest : public CloudFixture {
protected:
    // The base SetUp has to come first, because runner is used right after it.
    void SetUp() override {
        CloudFixture::SetUp();
        runner->Load([this](Scene& s) { owner = s.CreateObject("Owner").AddComponent<Owner>(); });
        runner->Step();
    }
    enum class Op { Upload, Download, Delete };
    // Runs one operation to its end and returns the client to read.
    std::unique_ptr<CloudClient> run(Op op, const std::string& id = "machine",
                                     const std::string& name = "desk") {
        // The host is read from the settings on each call, so a test that changes it affects its
        // next run.
        auto client = std::make_unique<CloudClient>(CloudClient::Url(Settings::current().cloudHost), kApiKey);
        switch (op) {
        case Op::Upload:
            client->StartUpload(*owner, id, name);
            break;
        case Op::Download:
            client->StartDownload(*owner, id, name);
            break;
        case Op::Delete:
            client->StartDelete(*owner, id, name);
            break;
        }
        // An EXPECT, because the ASSERT macros need a void function. After a timeout the client is
        // still returned and the caller's checks go on.
        EXPECT_TRUE(awaitNetwork([&] { return client->done(); }));
        return client;
    }
    // Not owned: the component belongs to the scene, so it is valid only while that scene is
    // loaded.
    Owner* owner = nullptr;
};

} // namespace

// The number of replacements matters as much as their presence. A valid start that is cut short
// becomes one replacement, as E2 82 does, while bytes that cannot continue a sequence are replaced
// one by one: A0 may not follow ED, so ED A0 80 gives three.
TEST(CloudUserText, DecodesInvalidUtf8AsReplacementCharacters) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes, text;
    };
    // The row with a zero byte passes its length, 3, since a plain literal would end the string at
    // that byte.
    const std::vector<Case> cases{
        {"plain", "plain"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"}, // 2, 3 and 4 bytes
        {"\x80", r},                                                                      // lone continuation
        {"\xC0\xAF", r + r},                                                              // overlong lead
        {"\xE2\x82", r},                     // cut short at the end
        {"\xE2\x82x", r + "x"},              // cut short inside
        {"\xED\xA0\x80", r + r + r},         // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r}, // past U+10FFFF
        {"\xF0\x9F\x98", r},                 // one 4-byte start
        {"\xFF\xFE", r + r},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloudClient::DecodeUtf8(c.bytes), c.text) << c.bytes;
}

TEST(CloudUserText, IsTheSha1OfIdAndUsernameReadAsUtf8) {
    // SHA-1("abc") = a9993e364706816aba3e25717850c26c9cd0d89d.
    const std::string r = "\xEF\xBF\xBD";
    // The digest read as UTF-8: a9 and 99 are lone continuations and become two replacements, 3e
    // 36 47 06 are ASCII, and so on. c2 and d0 lack a continuation byte and are replaced as well,
    // but the final d8 9d is a valid two-byte character and stays.
    const std::string expected = r + r + ">6G\x06" + r + "j" + r + ">%qxP" + r + "l" + r + r + "\xD8\x9D";
    EXPECT_EQ(CloudClient::UserText("ab", "c"), expected);
    // Id and username are joined without a separator, so "ab" with "c" and "abc" with nothing give
    // the same text.
    EXPECT_EQ(CloudClient::UserText("abc", ""), expected);
    // An empty id yields an empty text instead of the hash of the username alone.
    EXPECT_EQ(CloudClient::UserText("", "anything"), "");
    EXPECT_NE(CloudClient::UserText("ab", "c"), CloudClient::UserText("a", "bc2"));
}

TEST(CloudUserText, UpperCasesAsciiOnly) {
    EXPECT_EQ(CloudClient::ToUpperAscii("continue"), "CONTINUE");
    // Dotless i and e-acute stay as they are, so "contınue" never passes for the word.
    EXPECT_EQ(CloudClient::ToUpperAscii("cont\xC4\xB1nue \xC3\xA9"), "CONT\xC4\xB1NUE \xC3\xA9");
}

TEST(CloudForm, UrlEncodesEveryByteThatIsNotPlain) {
    // The explicit length of 11 keeps the leading zero byte: eight single characters plus the
    // three bytes of the replacement character. A space is sent as + and a real + as %2B, so the
    // two stay distinct after decoding.
    const std::vector<FormField> fields{{"apiKey", "0a-._~", {}, {}},
                                        {"user", std::string("\0\r\n+&=% \xEF\xBF\xBD", 11), {}, {}}};
    EXPECT_EQ(HttpRequest::UrlEncode(fields), "apiKey=0a-._~&user=%00%0D%0A%2B%26%3D%25+%EF%BF%BD");
}

// Takes bytes that have a meaning in forms or C strings through upload, download and delete under
// one identity, to show that encoding and decoding agree on each of them.
TEST_F(CloudClientTest, RoundTripsForUserTextsWithAwkwardBytes) {
    for (const char byte : {'\0', '\r', '\n', '+', '&', '=', '%'}) {
        SCOPED_TRACE(static_cast<int>(byte));
        const std::string id = idWithByte(byte);
        ASSERT_FALSE(id.empty());
        const std::string user = CloudClient::UserText(id, "desk");
        writeLocal(kSave);
        ASSERT_FALSE(run(Op::Upload, id)->isError());
        EXPECT_EQ(endpoint.stored(user), kSave);
        // The local file is overwritten between upload and download, so finding kSave afterwards
        // proves that it came back from the server.
        writeLocal(kOtherSave);
        auto down = run(Op::Download, id);
        ASSERT_FALSE(down->isError()) << down->error();
        EXPECT_EQ(local(), kSave);
        ASSERT_FALSE(run(Op::Delete, id)->isError());
        EXPECT_FALSE(endpoint.holds(user));
        // For a file it does not hold, the endpoint answers 200 with an empty body, and the client
        // has to turn that into this message.
        EXPECT_EQ(run(Op::Download, id)->error(), "File AutoSave.es3 was not found on the server.");
        // What the server decoded is the user text itself.
        EXPECT_EQ(endpoint.requests().back().field("user"), user);
    }
}

TEST_F(CloudClientTest, UploadSendsTheMultipartFieldsInOrder) {
    writeLocal(kSave);
    // Read before the upload, because the timestamp field is compared with the time of the file
    // that was sent.
    const auto written = library().lastWriteTime("AutoSave.es3");
    ASSERT_TRUE(written);
    ASSERT_FALSE(run(Op::Upload)->isError());
    const auto received = endpoint.requests().back();
    // rfind with position 0 is a prefix test: it returns 0 only if the text starts that way. The
    // boundary after it is left unchecked.
    EXPECT_EQ(received.contentType.rfind("multipart/form-data; boundary=", 0), 0u) << received.contentType;
    ASSERT_EQ(received.parts.size(), 5u);
    const std::vector<std::string> names{"apiKey", "putFile", "timestamp", "user", "data"};
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(received.parts[i].name, names[i]);
    EXPECT_EQ(received.parts[0].value, kApiKey);
    EXPECT_EQ(received.parts[1].value, "AutoSave.es3");
    // The field carries whole seconds rounded to the nearest, so a write time of 10.6 s is sent as
    // 11.
    const double seconds = std::chrono::duration<double>(written->time_since_epoch()).count();
    EXPECT_EQ(received.parts[2].value, std::to_string(std::llround(seconds)));
    EXPECT_EQ(received.parts[3].value, CloudClient::UserText("machine", "desk"));
    EXPECT_EQ(received.parts[4].value, kSave);
    // The first four parts must be bare values; only the fifth, data, is sent as a file with a
    // name and a content type.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(received.parts[i].fileName.empty());
        EXPECT_TRUE(received.parts[i].contentType.empty()) << received.parts[i].contentType;
    }
    EXPECT_EQ(received.parts[4].fileName, "data.dat");
    EXPECT_EQ(received.parts[4].contentType, "multipart/form-data");
}

TEST_F(CloudClientTest, DownloadAndDeleteSendUrlEncodedFormsWithoutTimestamp) {
    // Encodes a dummy field "u" and drops the leading "u=", which leaves just the encoded value to
    // place in the expected bodies.
    const std::string user =
        HttpRequest::UrlEncode({{"u", CloudClient::UserText("machine", "desk"), {}, {}}}).substr(2);
    // The outcomes are ignored here, but run() waits for each one, so the requests arrive in the
    // order checked below.
    run(Op::Download);
    run(Op::Delete);
    const auto received = endpoint.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].body, std::string("apiKey=") + kApiKey + "&getFile=AutoSave.es3&user=" + user);
    EXPECT_EQ(received[1].body, std::string("apiKey=") + kApiKey + "&deleteFile=AutoSave.es3&user=" + user);
}

// Each row pairs a server behaviour with an operation and states whether the client must call it
// an error, and with what text. A 200 with a body is a failure for upload and delete, where
// success is an empty answer.
TEST_F(CloudClientTest, JudgesEveryAnswer) {
    using Mode = CloudEndpoint::Mode;
    struct Case {
        const char* what;
        Mode mode;
        Op op;
        bool error;
        std::string text; // exact, or the start when it ends in "*"
    };
    const std::vector<Case> cases{
        {"upload stored", Mode::Normal, Op::Upload, false, ""},
        {"delete done", Mode::Normal, Op::Delete, false, ""},
        {"download held", Mode::Normal, Op::Download, false, ""},
        {"500, no body", Mode::Status500, Op::Upload, true, "Server returned 500 error with no message"},
        {"500 to a download", Mode::Status500, Op::Download, true,
         "Server returned 500 error with no message"},
        {"403 with its text", Mode::Status403, Op::Delete, true, CloudEndpoint::kForbidden},
        {"200 with a body to an upload", Mode::UploadOk, Op::Upload, true, "Server error: 'OK'"},
        {"200 with a body to a delete", Mode::UploadOk, Op::Delete, true, "Server error: 'OK'"},
        {"an HTML page for a download", Mode::DownloadHtml, Op::Download, true,
         "Error: the downloaded AutoSave.es3 is not a save file"},
        {"the answer cut off", Mode::Drop, Op::Upload, true, "Error: *"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored file, local file and mode are set anew for each row, so no row depends on the one
        // before. The two saves differ, which lets the last check tell whether the local file was
        // replaced.
        endpoint.store(CloudClient::UserText("machine", "desk"), kOtherSave);
        writeLocal(kSave);
        endpoint.setMode(c.mode);
        auto client = run(c.op);
        EXPECT_EQ(client->isError(), c.error) << client->error();
        // For "Error: *" the star is cut off and the remaining seven characters are compared as a
        // prefix, since the rest of the message depends on the transport.
        if (!c.text.empty() && c.text.back() == '*')
            EXPECT_EQ(client->error().rfind(c.text.substr(0, c.text.size() - 1), 0), 0u) << client->error();
        else
            EXPECT_EQ(client->error(), c.text);
        // Only a good download replaces the local file.
        EXPECT_EQ(local(), c.op == Op::Download && !c.error ? kOtherSave : kSave);
    }
}

TEST_F(CloudClientTest, ADownloadKeepsTheOldFileAsItsBackup) {
    endpoint.store(CloudClient::UserText("machine", "desk"), kOtherSave);
    writeLocal(kSave);
    ASSERT_FALSE(run(Op::Download)->isError());
    // Both files are read through the temp folder, not the save library, so the check sees the
    // bytes on disk.
    EXPECT_EQ(folder.read("save/AutoSave.es3"), kOtherSave);
    EXPECT_EQ(folder.read("save/AutoSave.es3.bak"), kSave);
    // The next load reads the new content.
    EXPECT_TRUE(library().KeyExists("objects", "AutoSave.es3"));
}

// Covers a connection reset by the bare socket and a TLS handshake refused for its certificate.
// Both must end as a finished client with a readable error.
TEST_F(CloudClientTest, TransportFailuresComeAsErrorTexts) {
    useHost(endpoint.resetHost());
    auto reset = run(Op::Download);
    EXPECT_TRUE(reset->isError());
    EXPECT_EQ(reset->error().rfind("Error: ", 0), 0u) << reset->error();

    // Outside tests only the system's store is trusted, and it does not know the test certificate.
    useHost(endpoint.host());
    HttpRequest::TrustOnly({});
    auto untrusted = run(Op::Delete);
    EXPECT_TRUE(untrusted->isError());
    EXPECT_EQ(untrusted->error().rfind("Error: ", 0), 0u) << untrusted->error();
    // The handshake fails before a request is sent, and the resetting port has no request handler,
    // so the endpoint has recorded nothing.
    EXPECT_TRUE(endpoint.requests().empty());
}

TEST_F(CloudClientTest, NoHostFailsAtOnceAndSaysWhy) {
    useHost("");
    // Nothing is awaited in this test: the client must already be done when StartUpload returns.
    CloudClient client(CloudClient::Url(""), kApiKey);
    client.StartUpload(*owner, "machine", "desk");
    EXPECT_TRUE(client.done());
    EXPECT_TRUE(client.isError());
    EXPECT_TRUE(client.unavailable());
    EXPECT_NE(client.error().find("no cloud host"), std::string::npos);
}

// The endpoint's 403 reply repeats the key it was sent. The client must remove that part and still
// pass on the start of the message, so both are checked.
TEST_F(CloudClientTest, TheApiKeyNeverReachesAnErrorText) {
    // The server echoes a wrong key back in its message.
    CloudClient client(CloudClient::Url(endpoint.host()), "fedcba987654");
    client.StartDelete(*owner, "machine", "desk");
    ASSERT_TRUE(awaitNetwork([&] { return client.done(); }));
    EXPECT_TRUE(client.isError());
    EXPECT_EQ(client.error().find("fedcba987654"), std::string::npos) << client.error();
    EXPECT_EQ(client.error().rfind("Wrong API key", 0), 0u) << client.error();
}

// The order is the point: the request must have reached the server before Stop, and the answer is
// released only after it.
TEST_F(CloudClientTest, AStoppedDownloadNeverWritesLater) {
    endpoint.store(CloudClient::UserText("machine", "desk"), kOtherSave);
    writeLocal(kSave);
    endpoint.setMode(CloudEndpoint::Mode::Hang);
    CloudClient client(CloudClient::Url(endpoint.host()), kApiKey);
    client.StartDownload(*owner, "machine", "desk");
    ASSERT_TRUE(awaitNetwork([&] { return !endpoint.requests().empty(); }));
    client.Stop();
    endpoint.Release();
    // Gives the released answer a second to arrive, so a late write would show in the local file.
    // A stopped client also stays not done.
    runner->Run(1.0f);
    EXPECT_FALSE(client.done());
    EXPECT_EQ(local(), kSave);
}

TEST_F(CloudClientTest, KeepsLocalProgressNotYetUploaded) {
    const std::string user = CloudClient::UserText("machine", "desk");
    // Builds its own client because keepUnsyncedLocal has to be set before the download starts.
    // Keeping the local file counts as success, so no error is expected in any of the three
    // situations.
    auto download = [&] {
        CloudClient client(CloudClient::Url(endpoint.host()), kApiKey);
        client.keepUnsyncedLocal = true;
        client.StartDownload(*owner, "machine", "desk");
        EXPECT_TRUE(awaitNetwork([&] { return client.done(); }));
        EXPECT_FALSE(client.isError()) << client.error();
    };
    // Never synced: the local file is all the progress there is.
    writeLocal(kSave);
    endpoint.store(user, kOtherSave);
    download();
    EXPECT_EQ(local(), kSave);

    // Uploaded, then the cloud copy changed elsewhere: the download replaces the local file.
    ASSERT_FALSE(run(Op::Upload)->isError());
    // After the upload the local file matches what was synced, so there is no unsent progress and
    // the changed cloud copy may win.
    endpoint.store(user, kOtherSave);
    download();
    EXPECT_EQ(local(), kOtherSave);

    // Saved locally after that download: kept.
    std::filesystem::last_write_time(folder.path() / "save/AutoSave.es3",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    // Only the write time was moved, five seconds ahead, which marks the file as changed since the
    // sync. Its content is still kOtherSave, so the cloud copy is set to kSave to make a wrong
    // replacement visible.
    endpoint.store(user, kSave);
    download();
    EXPECT_EQ(local(), kOtherSave);
}
