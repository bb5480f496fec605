// The test program, which is also the stand-in Excel's local server when COM
// starts it for another process ("-Embedding").

#include <gtest/gtest.h>

#include <cstring>

#include "com_fixture.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-Embedding") == 0 || std::strcmp(argv[i], "/Embedding") == 0) {
            return sa::test::RunFakeExcelServer(sa::test::kServerClsid);
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
