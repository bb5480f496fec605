/* Windows builds: libxlsxwriter's minizip opens the workbook file with the C
 * library's fopen, which reads the name in the ANSI code page, while the
 * library hands it UTF-8 (with MinGW it does not take its own Win32 path).
 * The build points that fopen here, which opens the UTF-8 name as UTF-16, so
 * any folder name works. */

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

FILE* solid_area_utf8_fopen(const char* name, const char* mode);

static wchar_t* Widened(const char* text) {
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, NULL, 0);
    if (n <= 0)
        return NULL;
    wchar_t* wide = (wchar_t*)malloc((size_t)n * sizeof(wchar_t));
    if (wide != NULL &&
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide, n) != n) {
        free(wide);
        wide = NULL;
    }
    return wide;
}

FILE* solid_area_utf8_fopen(const char* name, const char* mode) {
    wchar_t* wideName = Widened(name);
    wchar_t* wideMode = Widened(mode);
    FILE* file = wideName != NULL && wideMode != NULL ? _wfopen(wideName, wideMode) : NULL;
    free(wideName);
    free(wideMode);
    return file;
}
