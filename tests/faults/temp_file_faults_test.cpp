// JWC_TEMP.TXT that cannot be read, or that grows while it is read: the store
// stays empty (or holds exactly what was read), nothing crashes or hangs, and
// nothing is printed.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "child_process.h"
#include "file_bytes.h"
#include "files.h"
#include "temp_folder.h"
#include "tjgdata.h"

namespace sa::faults {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A store that read nothing still looks like a new one.
bool Untouched(const TJGdata& s) {
    const TJGdata fresh;
    return s.EntN == 0 && !s.MojiCode && s.ZumenFile == fresh.ZumenFile &&
           s.LGrpScale == fresh.LGrpScale && s.LayName == fresh.LayName;
}

struct NotAFileCase {
    const char* name;
    void (*make)(const fs::path& target, const fs::path& folder);
};

// Each of these sits where the selection file belongs. The device and the FIFO
// would block or never end if they were opened and read.
const NotAFileCase kNotAFile[] = {
    {"missing", [](const fs::path&, const fs::path&) {}},
    {"a folder", [](const fs::path& t, const fs::path&) { fs::create_directory(t); }},
    {"a folder holding files",
     [](const fs::path& t, const fs::path&) {
         fs::create_directory(t);
         WriteBytes(t / "ci", "ci 0 0 1\r\n");
     }},
    {"a FIFO without writer",
     [](const fs::path& t, const fs::path&) { ::mkfifo(t.c_str(), 0644); }},
    {"a link to an endless device",
     [](const fs::path& t, const fs::path&) { fs::create_symlink("/dev/zero", t); }},
    {"a dangling link",
     [](const fs::path& t, const fs::path& d) { fs::create_symlink(d / "gone", t); }},
    {"a link loop",
     [](const fs::path& t, const fs::path& d) {
         fs::create_symlink(d / "other", t);
         fs::create_symlink(t, d / "other");
     }},
    {"a link to a folder", [](const fs::path& t, const fs::path& d) { fs::create_symlink(d, t); }},
    // A regular file by its type whose reading fails with an I/O error (offset
    // 0 of the reader's own memory is never mapped), even for root.
    {"a file whose reading fails",
     [](const fs::path& t, const fs::path&) { fs::create_symlink("/proc/self/mem", t); }},
};

TEST(UnreadableTempFile, AnythingButAFileLeavesTheStoreEmpty) {
    for (const NotAFileCase& c : kNotAFile) {
        SCOPED_TRACE(c.name);
        TempFolder dir("temp_file");
        const fs::path target = dir / "JWC_TEMP.TXT";
        c.make(target, dir.Path());
        // In a child with a short fuse, so that a read that blocks shows as a
        // failure instead of a hung test run.
        const ChildResult r = RunInChild(
            [&target] {
                TJGdata s;
                const bool read = s.OpenTempFile(PathToText(target));
                return (read ? 1 : 0) + (Untouched(s) ? 0 : 2);
            },
            10);
        EXPECT_TRUE(r.exited) << "crashed or blocked";
        EXPECT_EQ(r.code, 0) << "1: reported as read, 2: the store changed";
        EXPECT_EQ(r.output, "");
    }
}

// Without read permission. Root reads any file whatever its mode, so as root
// the read runs in a child that has dropped to the user "nobody".
TEST(UnreadableTempFile, NoReadPermission) {
    TempFolder dir("no_permission");
    const fs::path target = dir / "JWC_TEMP.TXT";
    WriteBytes(target, "\xEF\xBB\xBF"
                       "ci 0 0 1\r\nsl 0 0 1 0 0 1\r\n");
    fs::permissions(dir.Path(), fs::perms::all); // nobody must reach the file
    fs::permissions(target, fs::perms::none);
    const ChildResult r = RunInChild([&target] {
        if (!DropToNobody())
            return 77;
        if (::access(target.c_str(), R_OK) == 0)
            return 78; // permissions do not apply here
        TJGdata s;
        const bool read = s.OpenTempFile(PathToText(target));
        return (read ? 1 : 0) + (Untouched(s) ? 0 : 2);
    });
    if (r.code == 77)
        GTEST_SKIP() << "running as root and cannot drop to the user nobody, so file "
                        "permissions cannot stop a read here; the folder, FIFO and link "
                        "cases of AnythingButAFileLeavesTheStoreEmpty still run";
    if (r.code == 78)
        GTEST_SKIP() << "this file system ignores permissions";
    EXPECT_TRUE(r.exited) << "crashed";
    EXPECT_EQ(r.code, 0) << "1: reported as read, 2: the store changed";
    EXPECT_EQ(r.output, "");
}

// The same failures through an existing store: it is left exactly as it was
// (what it read before stays), only MojiCode is reset.
TEST(UnreadableTempFile, AnEarlierReadStays) {
    TempFolder dir("earlier");
    fs::create_directory(dir / "folder");
    fs::create_symlink("/proc/self/mem", dir / "failing");
    for (const char* name : {"folder", "failing"}) {
        SCOPED_TRACE(name);
        TJGdata s;
        s.OpenTempBytes("\xEF\xBB\xBF"
                        "lc3\r\nci 0 0 1\r\n");
        EXPECT_FALSE(s.OpenTempFile(PathToText(dir / name)));
        EXPECT_FALSE(s.MojiCode);
        ASSERT_EQ(s.EntN, 1);
        EXPECT_EQ(s.EntCirc[0].cr, 1);
        EXPECT_EQ(s.CurCol, 3);
    }
}

// Line k of the growing file: a circle of radius k.
std::string GrowingLine(int k) {
    return "ci 0 0 " + std::to_string(k) + "\r\n";
}

// What a read of a prefix of the growing file must hold: circles 1, 2, ...
// in order, of which only the last may come from a line cut short while it
// was being written (its radius then reads as a leading part of its digits).
::testing::AssertionResult IsPrefixStore(const TJGdata& s) {
    if (s.EntN != s.EntCircN)
        return ::testing::AssertionFailure() << "other entities than circles: " << s.EntN;
    for (int i = 0; i < s.EntCircN; ++i) {
        const double r = s.EntCirc[static_cast<std::size_t>(i)].cr;
        const double want = i + 1;
        if (r == want)
            continue;
        const bool cutLast = i == s.EntCircN - 1 && r >= 1 && r < want &&
                             std::to_string(i + 1).starts_with(std::to_string(static_cast<int>(r)));
        if (!cutLast)
            return ::testing::AssertionFailure() << "circle " << i << " has radius " << r;
    }
    return ::testing::AssertionSuccess();
}

TEST(GrowingTempFile, ReadsWhileAWriterAppendsGiveAPrefix) {
    TempFolder dir("growing");
    const fs::path target = dir / "JWC_TEMP.TXT";
    WriteBytes(target, "");
    constexpr int kBursts = 150;
    constexpr int kLinesPerBurst = 2000; // about 4 MB in all: several decode blocks
    std::atomic<bool> done{false};
    std::thread writer([&] {
        const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND);
        int k = 1;
        for (int b = 0; b < kBursts && fd >= 0; ++b) {
            std::string burst;
            for (int j = 0; j < kLinesPerBurst; ++j)
                burst += GrowingLine(k++);
            // Written in uneven pieces so that reads also meet half lines.
            for (std::size_t at = 0; at < burst.size();) {
                const std::size_t piece = std::min<std::size_t>(burst.size() - at, 4093);
                if (::write(fd, burst.data() + at, piece) <= 0)
                    break;
                at += piece;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (fd >= 0)
            ::close(fd);
        done = true;
    });

    int reads = 0;
    int readsWhileGrowing = 0;
    std::int32_t last = 0;
    while (!done || reads == 0) {
        const bool growing = !done;
        TJGdata s;
        ASSERT_TRUE(s.OpenTempFile(PathToText(target)));
        ASSERT_TRUE(IsPrefixStore(s)) << "read " << reads;
        EXPECT_GE(s.EntN, last) << "a later read saw fewer lines";
        last = s.EntN;
        ++reads;
        readsWhileGrowing += growing && !done ? 1 : 0;
    }
    writer.join();
    TJGdata whole;
    ASSERT_TRUE(whole.OpenTempFile(PathToText(target)));
    EXPECT_EQ(whole.EntN, kBursts * kLinesPerBurst);
    EXPECT_TRUE(IsPrefixStore(whole));
    EXPECT_GT(readsWhileGrowing, 0) << "no read overlapped the writer; the test proved nothing";
    std::printf("%d reads, %d of them while the file grew\n", reads, readsWhileGrowing);
}

} // namespace
} // namespace sa::faults
