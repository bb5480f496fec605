/*
 * Turns the program's arguments into a choice of input file, loads that file into the store and
 * reports how it went. The argument step touches no file; it only records a path, an own-copy flag
 * or an error text. The load step acts on that record, and deletion comes last, after the read and
 * the size check.
 */
#include "selection_source.h"

#include <filesystem>
#include <system_error>

#include "codepage.h"
#include "files.h"
#include "tjgdata.h"

namespace sa {

namespace {

// Folds ASCII letters only; full-width or accented letters must match exactly.
char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool StartsWithNoCase(const Text& text, std::u16string_view start) {
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (Lower(text[i]) != Lower(start[i]))
            return false;
    return true;
}

bool EndsWithNoCase(const Text& text, std::u16string_view end) {
    // The size test comes first because the subtraction would wrap for a text shorter than the
    // ending.
    return text.size() >= end.size() &&
           StartsWithNoCase(text.substr(text.size() - end.size()), end);
}

bool IsEmptyFile(const Text& file) {
    std::error_code ec;
    return std::filesystem::file_size(TextToPath(file), ec) == 0 && !ec;
}

} // namespace

SelectionSource SelectionSourceFromArguments(const std::vector<Text>& args) {
    SelectionSource source;
    if (args.empty())
        return source;
    // A lone "--own-copy" fails this test and the next, so it ends up as the error text instead of
    // a file name.
    if (args.size() == 1 && !args[0].starts_with(u"--")) {
        source.file = args[0];
        return source;
    }
    if (args.size() == 2 && args[0] == kOwnCopyOption && !args[1].empty()) {
        source.file = args[1];
        source.ownCopy = true;
        return source;
    }
    Text all;
    for (const Text& a : args)
        all += (all.empty() ? u"" : u" ") + a;
    source.argumentError = all;
    return source;
}

bool IsOwnCopyName(const Text& path) {
    const Text name = SplitPath(path).name;
    return StartsWithNoCase(name, kOwnCopyPrefix) && EndsWithNoCase(name, u".txt");
}

SelectionLoad LoadSelection(TJGdata& store, const SelectionSource& source, const Text& exeDir) {
    SelectionLoad load;
    if (!source.argumentError.empty()) {
        load.state = SelectionLoad::State::ArgumentError;
        load.why = EncodeUtf8(source.argumentError);
        return load;
    }
    // exeDir must already end in a separator, as the name is appended directly.
    load.file = source.file.empty() ? exeDir + u"JWC_TEMP.TXT" : source.file;
    // With the option but a foreign name, the file is still read, then kept.
    load.ownCopy = source.ownCopy && IsOwnCopyName(load.file);
    std::string why;
    if (!store.OpenTempFile(load.file, &why)) {
        load.state = why == reason::kNoSuchFile ? SelectionLoad::State::Missing
                                                : SelectionLoad::State::Unreadable;
        load.why = why;
        // Returning here leaves an unread copy on disk.
        return load;
    }
    if (IsEmptyFile(load.file))
        load.state = SelectionLoad::State::Empty;
    // Only a copy made for this run, and only by the name the batch files
    // give it: a mistaken argument never costs the user a file.
    if (load.ownCopy)
        DeleteFileQuiet(load.file);
    return load;
}

} // namespace sa
