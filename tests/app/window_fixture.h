#pragma once
// A window of the tool in a temporary "executable folder": the settings file
// and JWC_TEMP.TXT live there, never beside the real program.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt_form1.h"
#include "string_grid.h"

namespace sa::test {

class WindowTest : public ::testing::Test {
protected:
    // A modal handler the test left waiting (a question that never came)
    // must not answer the next test's windows.
    ~WindowTest() override;

    QString ExePath() const { return folder_.filePath(QStringLiteral("solid-area")); }
    QString DatPath() const { return folder_.filePath(QStringLiteral("solid-area.dat")); }
    QString TempFilePath() const { return folder_.filePath(QStringLiteral("JWC_TEMP.TXT")); }
    QString FolderPath() const { return folder_.path(); }

    void WriteFile(const QString& path, const std::string& bytes);
    std::string ReadFile(const QString& path) const;
    // A settings file of these lines, UTF-8 with a byte-order mark, CR LF.
    void WriteDat(const std::vector<std::u16string>& lines);
    // The bundled sample selection as JWC_TEMP.TXT.
    void UseSampleSelection();

    // A window on this folder, shown (so its start-up sequence has run).
    std::unique_ptr<QtForm1> ShowForm();
    // Waits until the area run has finished: "面積集計を実行しました", or
    // what was wrong with the selection (no file, no solids, ...).
    static bool WaitForRun(QtForm1& form, int timeoutMs = 10000);

private:
    QTemporaryDir folder_;
};

// Handles the next modal window (message box, file dialog) from inside its
// own event loop: handle receives it and must close it. With className, only
// a modal window of that class counts. Gives up after timeoutMs; the returned
// flag tells whether one was seen.
std::shared_ptr<bool> OnNextModal(std::function<void(QWidget*)> handle, int timeoutMs = 5000,
                                  const char* className = nullptr);

// The texts of every cell of a grid, row by row, for comparing whole grids.
std::vector<QString> GridTexts(const TStringGrid& grid);

inline constexpr char16_t kRunDone[] = u"面積集計を実行しました";

} // namespace sa::test
