/*
 * Tests the HTTP client and the downloading queue against a scripted server on the loopback
 * address. Each test lists the server's replies in the order in which requests should arrive,
 * sends them through the client, and then checks both the responses and the request heads the
 * server recorded. Since the client advances with the engine's frames and the server runs on a
 * thread of its own, waiting means running frames and sleeping in turn. Downloads go to a folder
 * that lives as long as the test.
 */
#include <fstream>

#include "dormant/http/downloading_queue.h"
#include "dormant/http/engine_http_client.h"
#include "dormant/http/policies.h"
#include "dormant/loopback_server.h"
#include "support/engine_test.h"

using namespace Http;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest() { fs::create_directories(folder); }
    ~HttpTest() override { fs::remove_all(folder); }

    /// Runs frames until the task ends, giving the server real time too.
    template <class T>
    T Await(const TaskOf<T>& task) {
        // The limit of 2000 frames keeps a task that does not end from hanging the run.
        for (int frame = 0; frame < 2000 && !task.IsCompleted(); ++frame) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // For a failed or cancelled task this throws the task's error.
        return task.Result();
    }

    static std::string Read(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    fs::path folder = fs::temp_directory_path() / fmt::format("http_test_{}", getpid());
};

TEST_F(HttpTest, TheQueueReportsNewUnchangedRefusedAndCutDownloadsInOrder) {
    // Five replies serve four downloads, because the third is sent twice: its 503 is retried once
    // and answered with 503 again. The last reply announces 4000 bytes but hangs up after 100.
    LoopbackServer server({
        {200, "fresh level pack", "ETag: \"v2\"\r\n"},
        {304, "", "ETag: \"v2\"\r\n"},
        {503},
        {503},
        {200, std::string(4000, 'x'), "", 100},
    });
    auto client = std::make_shared<EngineHttpClient>(server.Url("/"));
    DownloadingQueue queue(client);
    std::vector<std::shared_ptr<DownloadFileRequest>> requests;
    for (const char* name : {"new", "same", "busy", "cut"}) {
        // Just the second request carries a tag, so it alone asks whether its file has changed.
        const std::optional<std::string> eTag =
            std::string(name) == "same" ? std::optional<std::string>("v2") : std::nullopt;
        requests.push_back(
            std::make_shared<DownloadFileRequest>(std::string("/packs/") + name, (folder / name).string(), eTag));
        queue.Enqueue(requests.back());
    }
    EXPECT_TRUE(queue.InProgress());

    const DownloadFileResponse fresh = Await(requests[0]->Task());
    EXPECT_EQ(fresh.ResponseCode, 200);
    EXPECT_EQ(fresh.Path, (folder / "new").string());
    // The quotes around the tag in the header are taken off here and put back when a tag is sent,
    // as the second head shows below.
    EXPECT_EQ(fresh.ETag, "v2");
    EXPECT_EQ(Read(folder / "new"), "fresh level pack");

    const DownloadFileResponse same = Await(requests[1]->Task());
    EXPECT_EQ(same.ResponseCode, 304);
    // An unchanged file gives no path, and nothing is written for it.
    EXPECT_EQ(same.Path, std::nullopt);
    EXPECT_EQ(same.ETag, "v2");
    EXPECT_FALSE(fs::exists(folder / "same"));

    // The queue works on one download at a time, so the clock starts when the one before has
    // ended.
    const double busyStart = Time::RealNow();
    const DownloadFileResponse busy = Await(requests[2]->Task());
    EXPECT_EQ(busy.ResponseCode, 503);
    EXPECT_GE(Time::RealNow() - busyStart, 1);  // One retry, a second later, each send polled every 0.1 s.
    EXPECT_LT(Time::RealNow() - busyStart, 1.5);
    EXPECT_EQ(busy.Path, std::nullopt);
    EXPECT_EQ(busy.ETag, std::nullopt);
    EXPECT_TRUE(WasLogged("Retry to perform operation in 1000 milliseconds"));

    const DownloadFileResponse cut = Await(requests[3]->Task());
    // A broken connection is reported as code 0 rather than as an exception, even though a status
    // of 200 had been sent. The partial file is gone.
    EXPECT_EQ(cut.ResponseCode, 0);
    EXPECT_EQ(cut.Path, std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "cut"));
    EXPECT_TRUE(WasLogged("Network exception"));
    // The queue needs one more frame after its last task to notice that it has finished.
    RunFrames(1);
    EXPECT_FALSE(queue.InProgress());

    const std::vector<std::string> heads = server.Requests();
    // Five heads also show that the cut download was not tried again.
    ASSERT_EQ(heads.size(), 5u);
    EXPECT_TRUE(heads[0].starts_with("GET /packs/new "));
    EXPECT_NE(heads[1].find("If-None-Match: \"v2\""), std::string::npos);
    EXPECT_EQ(heads[2].find("If-None-Match"), std::string::npos);  // Each request has its own headers.
}

TEST_F(HttpTest, ACancelledRunCancelsTheDownloadInFlightAndTheRest) {
    LoopbackServer server({{503}, {503}});
    auto client = std::make_shared<EngineHttpClient>(server.Url());
    DownloadingQueue queue(client);
    std::stop_source execution;
    queue.SetExecutionCancellationToken(execution.get_token());
    const auto first = std::make_shared<DownloadFileRequest>("/a", (folder / "a").string(), std::nullopt);
    const auto second = std::make_shared<DownloadFileRequest>("/b", (folder / "b").string(), std::nullopt);
    queue.Enqueue(first);
    queue.Enqueue(second);
    // Waits until the first request has reached the server, so that the stop below hits a download
    // already in flight.
    for (int frame = 0; frame < 500 && server.Requests().empty(); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The retry comes a second after the 503, so 0.3 seconds fall well inside the wait.
    RunFor(0.3f);  // Waiting for its retry.
    execution.request_stop();
    RunFor(0.2f);
    // The running download may end as cancelled or as failed, whereas the one still queued must
    // end as cancelled.
    EXPECT_TRUE(first->Task().IsCanceled() || first->Task().IsFaulted());
    EXPECT_TRUE(second->Task().IsCompleted());
    EXPECT_THROW(second->Task().Result(), CanceledError);
    EXPECT_FALSE(fs::exists(folder / "a"));

    const auto late = std::make_shared<DownloadFileRequest>("/c", (folder / "c").string(), std::nullopt);
    queue.Enqueue(late);
    // No frame runs in between: a request added after the stop completes at once.
    EXPECT_TRUE(late->Task().IsCompleted());
}

TEST_F(HttpTest, AuthorizationGoesOnlyToTheEndpointAndWeakTagsStayWhole) {
    LoopbackServer server({{200, "", "ETag: W/\"abc\"\r\n"}, {200}, {200}});
    auto client = std::make_shared<EngineHttpClient>(server.Url("/api/"));
    client->SetBasicAuthorizationToken("dXNlcjpwYXNz");
    const auto own = client->Get("/levels");
    own->SetParameter("page", 2).SetParameter("q", std::optional<std::string>("a&b=c"));
    const HttpGetResponse first = Await(own->SendAsync());
    EXPECT_EQ(first.ETag(), "W/\"abc\"");

    // The same server under another host name: the port is cut out of its address and put behind
    // "localhost", so the client sees a foreign address while the request still arrives here.
    const std::string elsewhere = "http://localhost:" + server.Url().substr(server.Url().rfind(':') + 1) + "/cdn";
    Await(client->Get(elsewhere)->SendAsync());
    const auto asked = client->Get(elsewhere);
    // Asking for the header explicitly sends it to the foreign address too.
    asked->UseAuthorizationHeader();
    Await(asked->SendAsync());

    const std::vector<std::string> heads = server.Requests();
    ASSERT_EQ(heads.size(), 3u);
    // The slash that ends the base address and the one that starts the path become one. In the
    // value, & and = are escaped, so they cannot split the query.
    EXPECT_TRUE(heads[0].starts_with("GET /api/levels?page=2&q=a%26b%3Dc "));
    EXPECT_NE(heads[0].find("Authorization: Basic dXNlcjpwYXNz"), std::string::npos);
    EXPECT_EQ(heads[1].find("Authorization"), std::string::npos);
    EXPECT_NE(heads[2].find("Authorization: Basic dXNlcjpwYXNz"), std::string::npos);

    // This request is not sent; its header can be read as soon as it is set. A weak tag already
    // has its quotes and gets no second pair.
    const auto download = client->DownloadFile("/f", (folder / "f").string());
    download->IfNonMatch(first.ETag());
    EXPECT_EQ(download->GetHeader("If-None-Match"), "W/\"abc\"");
}

TEST_F(HttpTest, APostNamesItsBodyAndACancelledDownloadLeavesNoFile) {
    // The delay of 300 ms keeps the third reply back, so the download is still open when it is
    // cancelled.
    LoopbackServer server({{200, "{}"}, {200, "{}"}, {200, std::string(100, 'x'), "", std::string::npos, 300ms}});
    auto client = std::make_shared<EngineHttpClient>(server.Url());
    EXPECT_EQ(Await(client->Post("/scores", "{\"best\":5}")->SendAsync()).Body, "{}");
    const auto form = client->Post("/form", "a=1");
    // Replaces the JSON type that a post gets by default.
    form->SetHeader("Content-Type", std::optional<std::string>("application/x-www-form-urlencoded"));
    Await(form->SendAsync());

    std::stop_source cancel;
    const auto download = client->DownloadFile("/big", (folder / "big").string());
    const TaskOf<HttpDownloadFileResponse> send = download->SendAsync(cancel.get_token());
    cancel.request_stop();
    for (int frame = 0; frame < 20 && !send.IsCompleted(); ++frame) RunFrames(1);
    EXPECT_THROW(send.Result(), CanceledError);
    EXPECT_FALSE(fs::exists(folder / "big"));

    const std::vector<std::string> heads = server.Requests();
    // The cancelled request may or may not have reached the server, so there can be two heads or
    // three.
    ASSERT_GE(heads.size(), 2u);
    EXPECT_NE(heads[0].find("Content-Type: application/json"), std::string::npos);
    EXPECT_NE(heads[1].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
}

}  // namespace
