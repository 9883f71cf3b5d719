// The command line and the back-end choice. The only option is the token
// "-gl", which selects OpenGL on an SDL window; Direct3D 9 on the Win32-style
// window is the default. The choice is made once at start-up and read by
// every back-end decision afterwards.
#pragma once

#include "engine/core/TxStringView.h"

// True when the text holds the token "-gl": tokens are split at C-locale
// white space, without quoting, and compared byte for byte.
bool TxCommandLineSelectsOpenGL(TxStringView commandLine);

// Applies the command line: "-gl" selects OpenGL. Anything else is ignored.
void TxParseCommandLine(TxStringView commandLine);

// Non-zero while Direct3D is selected (the default), 0 for OpenGL.
int TxUseDirect3D();
// Selects the back-end directly; for tests that run both back-ends in one
// process (the program itself only parses its command line).
void TxSetUseDirect3D(int useDirect3D);
