#ifndef VELLUM_CONSOLE_WINDOWS_WIN32_H
#define VELLUM_CONSOLE_WINDOWS_WIN32_H

// The Windows API, without the parts this program never uses and without
// the min and max macros that would break the C++ library's.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#endif
