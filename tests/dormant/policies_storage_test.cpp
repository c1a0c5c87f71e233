/*
 * Exercises the wrappers that repeat or hold back an HTTP send, and then the key-value data
 * sources with the hub that saves them. In the HTTP half a scripted operation sits inside the
 * wrapper, and the times it records are the evidence: a test starts a send, runs the engine for a
 * while and reads the gaps. In the storage half several sources share one in-memory store, models
 * are loaded before they are changed, and the text left under a key is compared.
 */
#include "dormant/http/policies.h"
#include "dormant/storage/data_source_hub.h"
#include "dormant/storage/key_value_data_source.h"
#include "dormant/storage/key_value_storage.h"
#include "platform/phone.h"
#include "support/engine_test.h"

using namespace Http;
using namespace Modules::Arbel;
using namespace Modules::Arbel::Storage;

namespace {

/// Answers each send with the next of its codes, and notes when it was sent.
class ScriptedOperation : public IHttpOperation<HttpGetResponse> {
public:
    explicit ScriptedOperation(std::vector<int> codes) : codes(std::move(codes)) {}

    TaskOf<HttpGetResponse> SendAsync(std::stop_token) override {
        sendTimes.push_back(Time::RealNow());
        HttpGetResponse response;
        // The send is noted first, so the count less one is the index of its code. Once the script
        // runs out the last code repeats: with {503}, the second send reads index 0 again. An
        // empty script makes at() throw.
        response.ResponseCode = codes.at(std::min(sendTimes.size(), codes.size()) - 1);
        co_return response;
    }

    std::vector<int> codes;
    std::vector<double> sendTimes;
};

class PoliciesTest : public EngineTest {
protected:
    // The time given must cover all the waits of the policy, because the result is read right
    // after the run. The longest case here waits 1 + 3 × 1.5 = 5.5 s, well within 12.
    template <class Policy>
    int Send(const std::shared_ptr<Policy>& policy, float seconds = 12) {
        const TaskOf<HttpGetResponse> send = policy->SendAsync();
        RunFor(seconds);
        EXPECT_TRUE(send.IsCompleted());
        return send.Result().ResponseCode;
    }

    // Gives the gaps between sends in milliseconds, rounded to the nearest 100 so that frame
    // length does not show: 1.016 s becomes 10 tenths, then 1000. One send gives no gaps.
    std::vector<int> Waits(const ScriptedOperation& operation) const {
        std::vector<int> waits;
        for (size_t i = 1; i < operation.sendTimes.size(); ++i)
            waits.push_back(static_cast<int>(std::lround((operation.sendTimes[i] - operation.sendTimes[i - 1]) * 10)) *
                            100);
        return waits;
    }
};

TEST_F(PoliciesTest, RepeatersWaitAsTheyAreToldAndGiveTheLastAnswer) {
    const auto uniform = std::make_shared<ScriptedOperation>(std::vector{503});
    EXPECT_EQ(Send(AddUniformRepeater(uniform)), 503);
    EXPECT_EQ(Waits(*uniform), std::vector{1000});
    // Counted before the other repeaters run, so the single line belongs to this one repeat.
    EXPECT_EQ(std::ranges::count_if(logLines, [](const std::string& line) { return line.find("Retry") != line.npos; }),
              1);

    const auto incremental = std::make_shared<ScriptedOperation>(std::vector{500});
    EXPECT_EQ(Send(AddIncrementalRepeater(incremental)), 500);
    EXPECT_EQ(Waits(*incremental), (std::vector{1000, 2000}));

    const auto capped = std::make_shared<ScriptedOperation>(std::vector{500});
    EXPECT_EQ(Send(AddIncrementalRepeater(capped)->SetMaxDelay(1500)->SetMaxAttempts(5)), 500);
    // The second wait would be 2000 and is cut to 1500. Five attempts leave four gaps.
    EXPECT_EQ(Waits(*capped), (std::vector{1000, 1500, 1500, 1500}));

    // Both codes end the sending at once. The second code in the script would show up as the
    // result if 0 were repeated, and 0.1 s is too short for a first wait of 1 s.
    for (const int code : {200, 0}) {
        const auto once = std::make_shared<ScriptedOperation>(std::vector{code, 200});
        EXPECT_EQ(Send(AddIncrementalRepeater(once), 0.1f), code);
        EXPECT_EQ(once->sendTimes.size(), 1u);
    }
}

TEST_F(PoliciesTest, AWaiterSendsAtTheFirstLookThatFindsTheDeviceOnline) {
    Platform::Phone::Get().SetReachability(Platform::NetworkReachability::NotReachable);
    const auto operation = std::make_shared<ScriptedOperation>(std::vector{200});
    const TaskOf<HttpGetResponse> send = AddInternetReachabilityWaiter(operation)->SendAsync();
    RunFor(2.5f);
    Platform::Phone::Get().SetReachability(Platform::NetworkReachability::ViaLocalAreaNetwork);
    RunFor(1);
    ASSERT_TRUE(send.IsCompleted());
    ASSERT_EQ(operation->sendTimes.size(), 1u);
    // The device is online from 2.5 s but the send happens at about 3 s, so the waiter looks at
    // intervals and does not react to the change itself.
    EXPECT_NEAR(operation->sendTimes[0], 3, 0.05);
}

// The default list has two entries so that a loaded list which was appended instead of replacing
// it would be noticed.
struct Settings : DataModel {
    std::vector<std::string> tabs{"shop", "rooms"};
    int volume = 7;

    AUTHORED_FIELDS(Settings, DataModel, tabs, volume);
};

/// A source whose saves break.
class BrokenSource : public DataSource {
public:
    using DataSource::DataSource;

    bool IsExists() override { return false; }
    void Delete() override {}

protected:
    std::shared_ptr<Object> LoadDataModel() override { return nullptr; }
    // Throws instead of returning false, so the hub has to catch it to reach the sources after it.
    bool SaveDataModel(const DataModel&) override { throw IoError(Identifier() + " is full"); }
};

class StorageTest : public EngineTest {};

TEST_F(StorageTest, AHubSavesEverySourceAndReportsTheFailuresTogether) {
    DataSourceHub hub;
    const auto values = std::make_shared<InMemoryKeyValueStorage>();
    const auto good = std::make_shared<KeyValueDataSource>(DataType::Of<Settings>(), "settings", values,
                                                           std::make_shared<Serialization::JsonDataSerializer>());
    const auto unloaded = std::make_shared<KeyValueDataSource>(DataType::Of<Settings>(), "other", "unloaded", values,
                                                               std::make_shared<Serialization::JsonDataSerializer>());
    // Broken sources stand on both sides of the good one: the first failure must not stop the good
    // save, and the second must still be collected.
    hub.Add(std::make_shared<BrokenSource>(DataType::Of<Settings>(), "first"));
    hub.Add(good);
    hub.Add(unloaded);
    hub.Add(std::make_shared<BrokenSource>(DataType::Of<Settings>(), "second"));
    EXPECT_THROW(hub.Add(std::make_shared<BrokenSource>(DataType::Of<Settings>(), "first")), ArgumentError);
    for (const DataSourcePtr& source : hub.Sources()) {
        // The source left out has no model to save, which is why its key must be absent at the
        // end.
        if (source != unloaded) source->Load();
    }
    good->GetDataModel<Settings>()->volume = 3;
    try {
        hub.SaveAll();
        FAIL() << "The failed saves were not reported";
    } catch (const AggregateError& error) {
        EXPECT_EQ(error.InnerExceptions.size(), 2u);
        EXPECT_STREQ(error.what(), "One or more exceptions occurred in method 'SaveAll'.");
    }
    EXPECT_EQ(values->Get("settings"), "{\"tabs\":[\"shop\",\"rooms\"],\"volume\":3}");
    EXPECT_FALSE(values->ContainsKey("unloaded"));

    // Shares its identifier with a source in the hub but is another object, so Remove must refuse
    // it and the count stays at four.
    const BrokenSource stranger(DataType::Of<Settings>(), "first");
    EXPECT_FALSE(hub.Remove(stranger));
    EXPECT_EQ(hub.Count(), 4);
}

TEST_F(StorageTest, AStoredListReplacesTheDefaultOneAndBsonIsKeptAsBase64) {
    const auto values = std::make_shared<InMemoryKeyValueStorage>();
    values->Set("settings", "{\"tabs\":[\"pets\"],\"volume\":2}");
    KeyValueDataSource json(DataType::Of<Settings>(), "settings", values,
                            std::make_shared<Serialization::JsonDataSerializer>());
    json.Load();
    EXPECT_EQ(json.GetDataModel<Settings>()->tabs, std::vector<std::string>{"pets"});

    KeyValueDataSource bson(DataType::Of<Settings>(), "binary", values,
                            std::make_shared<Serialization::BsonDataSerializer>());
    // Nothing is stored under this key, so the model keeps its defaults, and the volume read at
    // the end is 7.
    bson.Load();
    ASSERT_TRUE(bson.Save());
    const std::string text = values->Get("binary");
    EXPECT_TRUE(std::ranges::all_of(
        text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '='; }));
    // Padded Base64 comes in groups of four characters.
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(std::static_pointer_cast<Settings>(bson.Peek())->volume, 7);
}

}  // namespace
