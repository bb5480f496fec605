#pragma once
// The support functions: stateless text, number, file and geometry helpers.

#include "codepage.h"    // code page 932 and UTF-8 conversions
#include "escape_key.h"  // the Esc key probe
#include "files.h"       // file queries, host text files
#include "geometry.h"    // plane geometry
#include "text_number.h" // texts, numbers, rounding
