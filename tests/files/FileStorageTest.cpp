/*
 * Runs FileStorage on a real folder, alone and beneath the game's Model, and checks what is left
 * after damage, a failed write, a second instance and a killed process. Play stands for one start
 * of the game: it opens the folder, lets the test act and settles, so consecutive calls share
 * nothing but the files.
 */
#include "hosts/files/FileStorage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "hosts/headless/devices/HeadlessHost.h"
#include "model/Model.h"

namespace marrowick {
namespace {

namespace fs = std::filesystem;

class SaveFolder : public testing::Test {
protected:
    // Clears the folder first as well, since an earlier process with the same id may have been
    // killed before it could tidy up.
    SaveFolder() { fs::remove_all(root); }
    ~SaveFolder() override { fs::remove_all(root); }

    std::string Contents(const std::string& name) const {
        std::stringstream text;
        text << std::ifstream(folder / name).rdbuf();
        return text.str();
    }

    // One run of the game on the folder.
    void Play(const std::function<void(Model&)>& play) {
        // The storage is declared before the run and so outlives it. Both are gone when Play
        // returns, which frees the folder for the next call.
        FileStorage storage(folder);
        GameRun run({host.clock, storage, host.audio, host.device, host.http, host.page});
        play(Model::Instance());
        // Brings the save to disk before the run ends.
        run.Settle();
    }

    const fs::path root = fs::path(testing::TempDir()) / ("marrowick-files-" + std::to_string(getpid()));
    const fs::path folder = root / "saves";
    HeadlessHost host;
};

TEST_F(SaveFolder, AWriteLeavesThePreviousTextAsBackupAndNothingElse) {
    FileStorage storage(folder);
    EXPECT_EQ(storage.Read("city"), std::nullopt);
    for (const char* text : {"one", "two", "three"}) EXPECT_TRUE(storage.Write("city", text));
    EXPECT_EQ(Contents("city.json"), "three");
    EXPECT_EQ(Contents("city.json.bak"), "two");
    // The storage is still open here, so the count also shows that it keeps no temporary or lock
    // file beside the saves.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST_F(SaveFolder, EveryUnreadableFileIsKeptAndTheBackupTakesOver) {
    // Of the 600 coins at the start, the first run leaves 500 and the second 499. The save then
    // holds 499 and its backup 500, so reading 500 below means that the backup was used.
    for (const double coins : {100, 1}) {
        Play([coins](Model& model) { model.Buy(coins); });
    }
    for (const char* damage : {"{\"coins\":4", "second"}) {
        std::ofstream(folder / "marrowick-standard.json") << damage;
        Play([](Model& model) { EXPECT_EQ(model.GetCoin(), 500); });
    }
    // The second damaged file gets a number, so it does not replace the first.
    EXPECT_EQ(Contents("marrowick-standard.json.corrupt"), "{\"coins\":4");
    EXPECT_EQ(Contents("marrowick-standard.json.corrupt.2"), "second");
}

TEST_F(SaveFolder, AFullDiskLeavesTheOldSaveWhole) {
    FileStorage storage(folder);
    storage.Write("city", "older");
    storage.Write("city", "old");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to 4 bytes. The hard limit stays, because an ordinary process
    // could not raise it again.
    const rlimit tiny{4, before.rlim_max};
    // By default this signal ends the process. When it is ignored, the write that passes the limit
    // fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = storage.Write("city", "longer than the room that is left");
    // Restored before the expectations, whose output may itself go to a file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    // The failed write has moved neither file: "old" has not become the backup, and "older" is
    // still there.
    EXPECT_EQ(storage.Read("city"), "old");
    EXPECT_EQ(storage.ReadBackup("city"), "older");
}

TEST_F(SaveFolder, OnlyOneInstanceAtATimeMayUseIt) {
    {
        const FileStorage first(folder);
        FileStorage second(folder);
        EXPECT_FALSE(first.AlreadyRunning());
        EXPECT_TRUE(second.AlreadyRunning());
        EXPECT_FALSE(second.Write("city", "{}"));
    }
    // Both instances are destroyed at the end of the block, and the folder is free again.
    EXPECT_FALSE(FileStorage(folder).AlreadyRunning());
}

TEST_F(SaveFolder, AKillAtAnyMomentKeepsEachPurchaseWithItsTower) {
    constexpr double kPrice = 1;
    for (int round = 0; round < 25; ++round) {
        fs::remove_all(folder);
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Play([&](Model& model) {
                // Each turn pays 1 coin, raises the tower by one level and then settles, so
                // payment and level go into the same save. After three turns the level is 4 and
                // 597 coins are left.
                for (int level = 1; level < Model::maxTowerLevel; ++level) {
                    model.Buy(kPrice);
                    model.SetTowerForIndex(0, "TowerArcher");
                    model.UpgradeTowerAtIndex(0);
                    GameRun::Current().Settle();
                    // Tells the parent that the first save is done. Closing is enough, as nothing
                    // is written to the pipe.
                    if (level == 1) close(started[1]);
                }
            });
            // Leaves without unwinding into the test runner, of which the child holds a copy.
            _exit(0);
        }
        // The read below returns 0 when the last writing end is closed. If the parent kept its own
        // open, it would wait forever.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The delay grows from 0 to 8.88 milliseconds over the rounds, so that the kill falls at
        // different points of the saving.
        usleep(round * 370);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it no longer holds the folder when the
        // next Play opens it.
        waitpid(child, nullptr, 0);

        Play([&](Model& model) {
            EXPECT_GT(model.GetTowerLevelForIndex(0), 1);
            EXPECT_EQ(model.GetCoin(), 600 - kPrice * (model.GetTowerLevelForIndex(0) - 1));
        });
    }
    EXPECT_THAT(host.device.log, testing::IsEmpty());
}

}  // namespace
}  // namespace marrowick
