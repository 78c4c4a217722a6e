// The names of the settings file, of its section, and of the files its save makes beside it.
#include "app/settings_files.h"

const char kSettingsPath[] = "./converter.ini";
const wchar_t kSettingsFileName[] = L"converter.ini";
const char kCopyPath[] = "./converter.ini.tmp";
const char kCheckPath[] = "./converter.ini.chk";
const char kPendingPath[] = "./converter.ini.new";
const char kSettingsSection[] = "main";
