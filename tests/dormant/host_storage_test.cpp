/*
 * Tests the application host and the storage it runs, from the lifecycle of handlers down to the
 * files on disk. The host tests build and start a host, drive it by sending the runtime to the
 * background and back or by quitting, and look at the calls, models and files that result. The
 * file source tests leave the host out and work directly on a data source in a temporary folder,
 * with a real serializer or one that fails. Both groups store the same model, whose default values
 * matter to several expectations.
 */
#include <fstream>

#include "dormant/host/app_host.h"
#include "dormant/host/app_host_plugins_hub.h"
#include "dormant/host/common_app_host.h"
#include "dormant/host/common_app_host_builder.h"
#include "dormant/storage/data_model_singleton.h"
#include "dormant/storage/data_source_hub.h"
#include "dormant/storage/file_system_data_source.h"
#include "dormant/storage/storage_service_plugin.h"
#include "platform/phone.h"
#include "support/engine_test.h"

using namespace Modules::Arbel;
using namespace Modules::Arbel::Storage;
namespace fs = std::filesystem;

namespace {

/// The player's progress, kept by the host's storage.
class Progress : public DataModelSingleton<Progress> {
public:
    int coins = 0;
    // Not empty on purpose of the check after loading: a load that appended to the defaults would
    // give four rooms instead of two.
    std::vector<std::string> rooms{"hall", "attic"};
    // These fractions are exact in binary, so the colour can be compared for equality after being
    // written and read.
    Color tint{0.5f, 0.25f, 1, 1};
    Color32 badge{255, 0, 0, 255};

    AUTHORED_FIELDS(Progress, DataModel, coins, rooms, tint, badge);
};

struct OtherModel : DataModel {
    AUTHORED_FIELDS(OtherModel, DataModel);
};

/// Notes what reaches it, and may fail on a pause.
class Handler : public Object, public IAppLifecycleHandler {
public:
    // Keeps a reference to the list, so the list must outlive the handler. Several handlers share
    // one list, which is what shows their order.
    Handler(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}

    void OnAppLaunch() override { calls.push_back(name + " launch"); }
    void OnAppResume() override { calls.push_back(name + " resume"); }
    void OnAppPause() override {
        // The call is noted before the throw, so a failing pause still appears in the list.
        calls.push_back(name + " pause");
        if (failsPause) throw InvalidOperationError(name + " cannot pause");
    }
    void OnAppQuit() override { calls.push_back(name + " quit"); }

    std::string name;
    std::vector<std::string>& calls;
    bool failsPause = false;
};

class HostTest : public EngineTest {
protected:
    // The host instance is global and would otherwise reach into the next test. This body runs
    // before the members are destroyed, so handlers can still write to the list while the host
    // goes.
    ~HostTest() override {
        if (AppHost::Instance()) AppHost::SetInstance(nullptr);
    }

    // Handlers are added before the build, in the order given. The result is null when the running
    // host is of another type, which is why the callers assert it first.
    std::shared_ptr<CommonAppHost> Run(const std::shared_ptr<IAppHostBuilder>& builder,
                                       const std::vector<std::shared_ptr<Handler>>& handlers = {}) {
        for (const auto& handler : handlers) builder->AddAppLifecycleHandler(handler);
        RunTask(this, AppHostBuilderExtension::BuildAndRunAsync(*builder));
        RunFrames(2);
        return std::dynamic_pointer_cast<CommonAppHost>(AppHost::Instance());
    }

    // One call gives a full pause followed by a resume, so the host is active again afterwards.
    void Pause() {
        runtime.SetInBackground(true);
        runtime.SetInBackground(false);
    }

    std::vector<std::string> calls;
};

TEST_F(HostTest, TheHostSavesItsModelsAtEachPauseAndALoadFallsBackOnTheBackup) {
    const std::shared_ptr<CommonAppHost> host = Run(AppHost::CreateDefault());
    ASSERT_TRUE(host);
    const fs::path file = fs::path(Platform::Phone::Get().DataFolder()) / "Roaming" / "Progress.dat";

    std::shared_ptr<Progress> progress = Progress::Instance();
    EXPECT_EQ(progress->rooms.size(), 2u);
    progress->coins = 5;
    progress->badge = Color32{255, 128, 0, 255};
    Pause();
    EXPECT_TRUE(fs::exists(file));
    // The second pause moves the file with 5 coins to the backup and writes 9 to the main file.
    // Two pauses are needed, as the first has no earlier file to keep.
    progress->coins = 9;
    Pause();
    EXPECT_TRUE(fs::exists(fs::path(file).replace_filename("Progress_bak.dat")));

    // The stream is a temporary, so it is closed at the end of the statement and the text is on
    // disk before the load.
    std::ofstream(file, std::ios::trunc) << "not a document";  // The phone died during a write of another kind.
    // A second source on the same file reads from disk, while the host's own source still holds
    // the live model with 9 coins.
    const DataSourcePtr fresh =
        host->StorageService().DataSourceFactory()->CreateDefaultDataSource(DataType::Of<Progress>(), "Progress");
    fresh->Load();
    const std::shared_ptr<Progress> recovered = fresh->GetDataModel<Progress>();
    EXPECT_EQ(recovered->coins, 5);
    EXPECT_EQ(recovered->rooms, (std::vector<std::string>{"hall", "attic"}));
    // The green of 128 is stored as a fraction of 255 and must come back as exactly 128.
    EXPECT_EQ(recovered->badge, (Color32{255, 128, 0, 255}));
    EXPECT_EQ(recovered->tint, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_TRUE(WasLogged("Failed to deserialize object from file '" + file.string()));

    progress->Close();
    // After closing, the next access makes a new object, which reads its coins from the file just
    // saved.
    EXPECT_NE(Progress::Instance(), progress);
    EXPECT_EQ(Progress::Instance()->coins, 9);  // Closing saved it whole again.
}

TEST_F(HostTest, QuitReachesEveryHandlerWhenAPauseFailsAndReportsTheErrorsTogether) {
    const auto first = std::make_shared<Handler>("first", calls);
    const auto second = std::make_shared<Handler>("second", calls);
    const auto builder = std::make_shared<CommonAppHostBuilder>();
    const std::shared_ptr<CommonAppHost> host = Run(builder, {first, second});
    ASSERT_TRUE(host);
    // All launches come before the first resume.
    EXPECT_EQ(calls, (std::vector<std::string>{"first launch", "second launch", "first resume", "second resume"}));

    calls.clear();
    second->failsPause = true;
    try {
        host->ProcessAppQuit();
        FAIL() << "The failed pause was not reported";
    } catch (const AggregateError& error) {
        EXPECT_EQ(error.InnerExceptions.size(), 1u);
    }
    // Quitting goes through the handlers in reverse. The failed pause of the second ends the
    // pausing, so the first gets no pause, yet both still get their quit.
    EXPECT_EQ(calls, (std::vector<std::string>{"second pause", "second quit", "first quit"}));
    // The instance is cleared even though quitting ended in an exception.
    EXPECT_FALSE(AppHost::Instance());
}

/// A plug-in that does nothing, of which a test may make several.
class QuietPlugin : public IAppHostPlugin {
public:
    int Layer() const override { return 0; }
    void Setup(IAppHostBuilder&) override {}
    Task ConfigureAsync(IAppHost&) override { return {}; }
    Task RunAsync(IAppHost&) override { return {}; }
};

TEST_F(HostTest, RemovingAPluginThatIsNotHeldKeepsTheOneThatIs) {
    AppHostPluginsHub hub;
    const auto held = std::make_shared<QuietPlugin>();
    hub.AddPlugin(held);
    // The plug-in passed here has the same type as the held one but is another object, so removal
    // must go by identity and not by type.
    EXPECT_FALSE(hub.RemovePlugin(std::make_shared<QuietPlugin>()));
    EXPECT_EQ(hub.GetPlugin<QuietPlugin>(), held);
    EXPECT_TRUE(hub.RemovePlugin(held));
    EXPECT_FALSE(hub.ContainsPlugin<QuietPlugin>());
}

/// A serializer that breaks off in mid-write.
class FailingSerializer : public Serialization::IStreamSerializer {
public:
    void Serialize(Io::Stream& stream, const Serialization::TypedObject&) const override {
        // Some bytes go out before the throw, so a save that wrote straight into the target file
        // would damage it.
        Serialization::WriteAll(stream, "half");
        throw FormatError("The model cannot be written");
    }
    std::shared_ptr<Object> Deserialize(Io::Stream& stream, const DataType&) const override {
        Serialization::ReadText(stream);
        return nullptr;
    }
};

class FileSourceTest : public EngineTest {
protected:
    // The folder's initializer runs before this body, although it is declared further down.
    FileSourceTest() { fs::create_directories(folder); }
    ~FileSourceTest() override { fs::remove_all(folder); }

    std::shared_ptr<FileSystemDataSource> Source(DataSourceBackupMode mode,
                                                 std::shared_ptr<Serialization::ISerializer> serializer) {
        return std::make_shared<FileSystemDataSource>(DataType::Of<Progress>(), (folder / "model.dat").string(),
                                                      std::make_shared<CommonFileSystemStorage>(),
                                                      std::move(serializer), StorageScope::Local, mode);
    }

    static std::string Read(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / fmt::format("file_source_test_{}", getpid());
};

TEST_F(FileSourceTest, WithoutBackupsTheOnlyCopySurvivesAFailedSaveAndTheDeletionOfOtherKinds) {
    const auto good = Source(DataSourceBackupMode::Disabled, std::make_shared<Serialization::JsonDataSerializer>());
    good->Load();
    good->GetDataModel<Progress>()->coins = 5;
    ASSERT_TRUE(good->Save());
    const std::string saved = Read(folder / "model.dat");
    EXPECT_NE(saved.find("\"coins\":5"), std::string::npos);
    // Byte colours are written as fractions, so 255 becomes 1.0.
    EXPECT_NE(saved.find("\"badge\":{\"a\":1.0,\"r\":1.0,\"g\":0.0,\"b\":0.0}"), std::string::npos);

    // Without backups there is just the main file, and deleting the other kinds must not fall back
    // on it.
    for (const DataSourceFileKind kind : {DataSourceFileKind::Backup, DataSourceFileKind::Temp}) good->Delete(kind);
    EXPECT_TRUE(fs::exists(folder / "model.dat"));

    const auto failing = Source(DataSourceBackupMode::Disabled, std::make_shared<FailingSerializer>());
    failing->Load();
    // The serializer's exception comes out as a false result and does not leave Save.
    EXPECT_FALSE(failing->Save());
    EXPECT_EQ(Read(folder / "model.dat"), saved);
    EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), "model.dat");  // Nothing is left aside.
}

TEST_F(FileSourceTest, TheRotationIgnoresALeftoverTemporaryFileAndKeepsALoneBackup) {
    const auto source =
        Source(DataSourceBackupMode::KeepPreviousCopy, std::make_shared<Serialization::JsonDataSerializer>());
    std::ofstream(folder / "model_tmp.dat") << "{\"coins\":7}";
    source->Load();
    // The 7 coins in the temporary file are not taken over, since that file may stem from an
    // unfinished write; the model keeps its default of 0.
    EXPECT_EQ(source->GetDataModel<Progress>()->coins, 0);
    EXPECT_FALSE(source->IsExists());

    fs::rename(folder / "model_tmp.dat", folder / "model_bak.dat");
    // A backup without a main file is enough for the source to exist.
    EXPECT_TRUE(source->IsExists());
    source->GetDataModel<Progress>()->coins = 8;
    ASSERT_TRUE(source->Save());
    EXPECT_NE(Read(folder / "model.dat").find("\"coins\":8"), std::string::npos);
    // There was no main file to rotate, so the save leaves the old backup as it is instead of
    // dropping it.
    EXPECT_EQ(Read(folder / "model_bak.dat"), "{\"coins\":7}");

    source->Delete();
    EXPECT_TRUE(fs::is_empty(folder));
    // Deleting without a kind removes the files, but the source still counts as loaded.
    EXPECT_TRUE(source->IsLoaded());

    DataSourceHub hub;
    hub.Add(source);
    // An unknown identifier gives an empty result, whereas a known one asked for with the wrong
    // model type throws.
    EXPECT_FALSE(DataSourceHubExtensions::GetDataSource(hub, "missing", DataType::Of<Progress>()));
    try {
        DataSourceHubExtensions::GetDataSource(hub, source->Identifier(), DataType::Of<OtherModel>());
        FAIL() << "A source of another model was handed out";
    } catch (const InvalidCastError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Unable to reinterpret a data source of type"));
    }
}

}  // namespace
