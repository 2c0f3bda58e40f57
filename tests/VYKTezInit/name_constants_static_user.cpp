// Start-up code of another file that reads the name constants.
//
// The library is initialised before this program's own static initialisers run, so an ordinary
// initialiser here would read the constants even if they were built by code. A function in the
// program's pre-initialisation array runs earlier, before any library's initialisers: what it
// reads is there only because the loader put it there, which is what constant initialisation
// promises to the library's own start-up code.
#include <string>

#include "VYKTezNameConstants.h"

namespace nameconstants_startup {

char textBeforeAnyInitialiser[32] = {};
int lengthBeforeAnyInitialiser = -1;
const char* charBeforeAnyInitialiser = nullptr;

namespace {
// No library call and no allocation: nothing but the loader's work is ready yet.
void CaptureBeforeAnyInitialiser(int, char**, char**) {
  const char* text = strHUXPoint.ConvertToChar();
  const int length = strHUXPoint.GetLengthInChar();
  lengthBeforeAnyInitialiser = length;
  for (int i = 0; text && i < length && i + 1 < static_cast<int>(sizeof textBeforeAnyInitialiser); ++i)
    textBeforeAnyInitialiser[i] = text[i];
  charBeforeAnyInitialiser = charHUXPoint;
}
}  // namespace

}  // namespace nameconstants_startup

__attribute__((used, section(".preinit_array"))) static void (*const hux_capture_names)(int, char**, char**) =
    &nameconstants_startup::CaptureBeforeAnyInitialiser;

namespace nameconstants_startup {
// An ordinary initialiser: copies as a client's start-up code would.
extern const VYKUnicodeString copiedAtStartUp;
extern const std::string builtAtStartUp;
const VYKUnicodeString copiedAtStartUp = strHUXLineOpe;
const std::string builtAtStartUp = std::string(charHUXSpecObject) + "/" + strHUXSectionAssemble.ToStdString();
}  // namespace nameconstants_startup
