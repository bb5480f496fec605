#pragma once
// The stand-in Excel made reachable the way Excel is: its ProgID and CLSID
// registered for the current user (HKCU\Software\Classes), its class object
// registered with COM in this process, and, for attaching, an application
// object in the running-object table. So CLSIDFromProgID, CoCreateInstance
// and GetActiveObject run for real.

#include <gtest/gtest.h>

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <memory>
#include <string>

#include "excel_com_host.h"
#include "fake_excel.h"

namespace sa::test {

inline constexpr wchar_t kFakeProgId[] = L"SolidArea.TestExcel";
inline constexpr char16_t kFakeProgId16[] = u"SolidArea.TestExcel";
inline constexpr wchar_t kFakeClsidText[] = L"{5F0A1C1E-2B7D-4C39-9A51-6E0D3C7B4211}";
inline constexpr CLSID kFakeClsid = {
    0x5f0a1c1e, 0x2b7d, 0x4c39, {0x9a, 0x51, 0x6e, 0x0d, 0x3c, 0x7b, 0x42, 0x11}};

// The stand-in as a local server: this test program started by COM in a
// process of its own.
inline constexpr wchar_t kServerProgId[] = L"SolidArea.TestExcelServer";
inline constexpr char16_t kServerProgId16[] = u"SolidArea.TestExcelServer";
inline constexpr wchar_t kServerClsidText[] = L"{5F0A1C1E-2B7D-4C39-9A51-6E0D3C7B4212}";
inline constexpr CLSID kServerClsid = {
    0x5f0a1c1e, 0x2b7d, 0x4c39, {0x9a, 0x51, 0x6e, 0x0d, 0x3c, 0x7b, 0x42, 0x12}};

class ComTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        // Where Windows looks for a user's classes. Wine's CLSIDFromProgID
        // reads only the machine's (HKEY_CLASSES_ROOT), so there as well when
        // the first is not seen.
        ASSERT_TRUE(SetClassesValue(HKEY_CURRENT_USER, std::wstring(kFakeProgId) + L"\\CLSID",
                                    kFakeClsidText));
        CLSID found{};
        if (FAILED(CLSIDFromProgID(kFakeProgId, &found))) {
            machineWide = true;
            ASSERT_TRUE(SetClassesValue(HKEY_CLASSES_ROOT, std::wstring(kFakeProgId) + L"\\CLSID",
                                        kFakeClsidText));
        }
        ASSERT_TRUE(SUCCEEDED(CLSIDFromProgID(kFakeProgId, &found)));
        ASSERT_TRUE(IsEqualCLSID(found, kFakeClsid));
    }
    static void TearDownTestSuite() {
        for (const wchar_t* key : {kFakeProgId, kServerProgId, kServerClsidKey()}) {
            RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\Classes\\") + key).c_str());
            if (machineWide) {
                RegDeleteTreeW(HKEY_CLASSES_ROOT, key);
            }
        }
        CoUninitialize();
    }

    static const wchar_t* kServerClsidKey() {
        static const std::wstring key = std::wstring(L"CLSID\\") + kServerClsidText;
        return key.c_str();
    }

    // Sets the default value of a key of the classes (HKEY_CLASSES_ROOT
    // itself, or the user's classes for HKEY_CURRENT_USER).
    static bool SetClassesValue(HKEY root, const std::wstring& key, const std::wstring& value) {
        const std::wstring path = root == HKEY_CURRENT_USER ? L"Software\\Classes\\" + key : key;
        HKEY opened = nullptr;
        if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened,
                            nullptr) != ERROR_SUCCESS) {
            return false;
        }
        const LONG set =
            RegSetValueExW(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(opened);
        return set == ERROR_SUCCESS;
    }
    static bool SetClasses(const std::wstring& key, const std::wstring& value) {
        return SetClassesValue(HKEY_CURRENT_USER, key, value) &&
               (!machineWide || SetClassesValue(HKEY_CLASSES_ROOT, key, value));
    }

    // Registers this program as the stand-in's local server, so that COM
    // starts a second copy of it (-Embedding) as it starts Excel.
    static void RegisterAsLocalServer() {
        wchar_t exe[MAX_PATH] = {};
        ASSERT_GT(GetModuleFileNameW(nullptr, exe, MAX_PATH), 0u);
        ASSERT_TRUE(SetClasses(std::wstring(kServerProgId) + L"\\CLSID", kServerClsidText));
        ASSERT_TRUE(SetClasses(std::wstring(kServerClsidKey()) + L"\\LocalServer32",
                               L"\"" + std::wstring(exe) + L"\""));
    }

    static inline bool machineWide = false;

    void SetUp() override {
        state = std::make_shared<ExcelState>();
        factory = NewFakeExcelFactory(state);
        ASSERT_TRUE(SUCCEEDED(CoRegisterClassObject(kFakeClsid, factory, CLSCTX_LOCAL_SERVER,
                                                    REGCLS_MULTIPLEUSE, &classCookie)));
        host = MakeExcelComHost({kFakeProgId16});
    }

    void TearDown() override {
        host.reset();
        if (runningCookie != 0) {
            RevokeActiveObject(runningCookie, nullptr);
        }
        CoRevokeClassObject(classCookie);
        factory->Release();
        // Every reference the binding took has been given back.
        EXPECT_EQ(state->liveObjects, 0);
    }

    // An Excel the user started: registered as the active object, with a
    // workbook of two sheets open, the second one active.
    void StartRunningExcel() {
        ExcelBook& book = state->NewBook(u"売上.xlsx", 2);
        book.activeSheet = 1;
        IDispatch* app = NewFakeExcelApplication(state);
        ASSERT_TRUE(
            SUCCEEDED(RegisterActiveObject(app, kFakeClsid, ACTIVEOBJECT_STRONG, &runningCookie)));
        app->Release();
    }

    std::shared_ptr<ExcelState> state;
    IClassFactory* factory = nullptr;
    DWORD classCookie = 0;
    DWORD runningCookie = 0;
    std::unique_ptr<SpreadsheetHost> host;
};

} // namespace sa::test
