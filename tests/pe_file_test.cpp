// Checks of the built converter.exe as a file: a stripped, self-contained GUI program within
// its size budget, importing only system DLLs, and carrying exactly its resources with the
// bytes that the dialog template, the icon group and the manifest must have.
//
//   pe_file_test PATH-TO-converter.exe [GoogleTest options]
#include <gtest/gtest.h>

#include <ctype.h>
#include <stdio.h>
#include <string.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/control_ids.h"
#include "tests/pe_reader.h"

namespace {

// Set by main from the one argument left after GoogleTest removes its own options. SetUpTestSuite
// reads it, so it must be set before RUN_ALL_TESTS.
const char *g_exePath = nullptr;

// The limit applies to the file's byte count as read from disk, up to 65536 bytes, and not to the
// size of the loaded image.
const size_t kSizeBudget = 64 * 1024;
// The language id every resource must carry; 1033 is the LANGID for US English.
const uint32_t kLanguageEnglishUs = 1033;

// Resource type ordinals as the resource directory numbers them: RT_ICON, RT_DIALOG, RT_GROUP_ICON
// and RT_MANIFEST.
enum : uint32_t {
    kRtIcon = 3,
    kRtDialog = 5,
    kRtGroupIcon = 14,
    kRtManifest = 24,
};

// Reads and parses the exe once for the whole suite and shares the result through static members.
// Each test's SetUp then stops that test before its body if loading or parsing failed, so no test
// body works on an unread PeFile.
class ConverterExe : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // When the load fails, read_ stays false, and SetUp reports the load failure first.
        loaded_ = LoadFileBytes(g_exePath, &bytes_);
        if (loaded_) {
            read_ = ReadPeFile(bytes_, &pe_, &problem_);
        }
    }
    // A failed ASSERT in SetUp fails the test and skips its body. The message names the path and
    // the parser's problem text.
    void SetUp() override {
        ASSERT_TRUE(loaded_) << "cannot read " << g_exePath;
        ASSERT_TRUE(read_) << g_exePath << ": " << problem_;
    }
    // Any machine other than AMD64 counts as 32-bit here. The manifest test picks its architecture
    // string from this.
    static bool Is64Bit() { return pe_.machine == kMachineAmd64; }

    static bool loaded_, read_;
    static std::vector<uint8_t> bytes_;
    static PeFile pe_;
    static std::string problem_;
};

bool ConverterExe::loaded_ = false;
bool ConverterExe::read_ = false;
std::vector<uint8_t> ConverterExe::bytes_;
PeFile ConverterExe::pe_;
std::string ConverterExe::problem_;

std::string Lower(std::string text) {
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char &c : text) {
        c = (char)tolower((unsigned char)c);
    }
    return text;
}

// Little-endian bytes as the resource compiler writes them.
class Encoder {
  public:
    // Writes the low byte first: U16(0x1234) appends 34 then 12. Bits above 16 are dropped.
    void U16(uint32_t value) {
        bytes.push_back((uint8_t)value);
        bytes.push_back((uint8_t)(value >> 8));
    }
    // Writes the low half first, so U32(0x00000088) gives 88 00 00 00.
    void U32(uint32_t value) {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    // A text as UTF-16 with its terminator; the texts here are ASCII.
    void Text(const char *text) {
        // Each char widens to one UTF-16 unit, so "HEX" becomes 48 00 45 00 58 00 and then the 00
        // 00 terminator.
        for (const char *p = text; *p; ++p) {
            U16((unsigned char)*p);
        }
        U16(0);
    }
    void AlignTo4() {
        // Counts from the start of 'bytes'. Because the dialog header goes in first, that is also
        // the start of the resource.
        while (bytes.size() % 4) {
            bytes.push_back(0);
        }
    }
    std::vector<uint8_t> bytes;
};

// Stops at the vector's end, so a short resource still dumps the bytes it has. Each byte takes "XX
// " plus the terminator, which is why 'pair' holds four chars.
std::string HexDump(const std::vector<uint8_t> &bytes, size_t from, size_t count) {
    std::string dump;
    char pair[4];
    for (size_t i = from; i < from + count && i < bytes.size(); ++i) {
        snprintf(pair, sizeof(pair), "%02X ", bytes[i]);
        dump += pair;
    }
    return dump;
}

TEST_F(ConverterExe, IsAStrippedGuiProgramWithinTheSizeBudget) {
    EXPECT_TRUE(pe_.machine == kMachineAmd64 || pe_.machine == kMachineI386) << pe_.machine;
    EXPECT_EQ(pe_.subsystem, kSubsystemWindowsGui);
    // A stripped image has no COFF symbol table: both its offset and its count are zero.
    EXPECT_EQ(pe_.symbolTableOffset, 0u);
    EXPECT_EQ(pe_.symbolCount, 0u);
    EXPECT_LE(bytes_.size(), kSizeBudget);
}

// Linked statically against the compiler's runtime: no libstdc++, libgcc or winpthread DLL.
TEST_F(ConverterExe, ImportsOnlySystemDlls) {
    // Names are compared after lowering, since import names keep whatever case the linker wrote.
    static const char *const kAllowed[] = {"kernel32.dll", "user32.dll",   "shell32.dll",
                                           "comctl32.dll", "advapi32.dll", "msvcrt.dll"};
    std::set<std::string> imported;
    for (const std::string &dll : pe_.importedDlls) {
        std::string name = Lower(dll);
        imported.insert(name);
        // compare(0, 15, ...) on a name shorter than 15 compares the whole name, so it cannot
        // match. Any api-ms-win-crt- DLL is allowed.
        bool allowed = name.compare(0, 15, "api-ms-win-crt-") == 0;
        for (const char *a : kAllowed) {
            allowed = allowed || name == a;
        }
        EXPECT_TRUE(allowed) << "imports " << dll;
    }
    // The set holds each name once, so each count is 0 or 1. Both DLLs must be imported.
    EXPECT_EQ(imported.count("kernel32.dll"), 1u);
    EXPECT_EQ(imported.count("user32.dll"), 1u);
}

TEST_F(ConverterExe, HoldsExactlyItsResourcesInUsEnglish) {
    typedef std::tuple<uint32_t, uint32_t, uint32_t> Key; // type, id, language
    // Comparing whole sets fails on a missing resource as well as on an extra one.
    const std::set<Key> expected = {
        Key(kRtDialog, IDD_CONVERTER, kLanguageEnglishUs),
        Key(kRtGroupIcon, IDI_CONVERTER, kLanguageEnglishUs),
        Key(kRtIcon, 1, kLanguageEnglishUs),
        Key(kRtIcon, 2, kLanguageEnglishUs),
        Key(kRtManifest, 1, kLanguageEnglishUs),
    };
    std::set<Key> found;
    for (const PeResource &r : pe_.resources) {
        EXPECT_TRUE(r.typeName.empty() && r.idName.empty())
            << "named resource " << r.typeName << "/" << r.idName;
        // insert's second member is false for a type/id/language triple already seen, which
        // catches duplicates that the set comparison alone would hide.
        EXPECT_TRUE(found.insert(Key(r.type, r.id, r.language)).second)
            << "twice: " << r.type << "/" << r.id << "/" << r.language;
    }
    EXPECT_EQ(found, expected);
}

// The dialog template, item by item, as the dialog manager reads it.
struct DialogItem {
    // Filled with __LINE__, so a failure points to the table row that describes the item.
    int line;
    uint32_t id;
    uint16_t classOrdinal;
    uint32_t style;
    const char *text;
    int16_t x, y, width, height;
};

// The predefined class ordinals for EDIT and STATIC. The template names a class this way, after a
// 0xFFFF marker.
const uint16_t kEdit = 0x0081, kStatic = 0x0082;
const uint32_t kEditStyle = 0x50810080, kLabelStyle = 0x50020002, kCreditStyle = 0x58020002;

// Rows follow the order of the items in the template, not their order on screen: uint64 and int64
// come last. The row count is written into the header, so adding a row also changes the header
// bytes.
const DialogItem kDialogItems[] = {
    {__LINE__, IDC_UINT8, kEdit, kEditStyle, "", 44, 2, 82, 12},
    {__LINE__, IDC_UINT16, kEdit, kEditStyle, "", 44, 16, 82, 12},
    {__LINE__, IDC_UINT32, kEdit, kEditStyle, "", 44, 30, 82, 12},
    {__LINE__, IDC_INT8, kEdit, kEditStyle, "", 44, 62, 82, 12},
    {__LINE__, IDC_INT16, kEdit, kEditStyle, "", 44, 76, 82, 12},
    {__LINE__, IDC_INT32, kEdit, kEditStyle, "", 44, 90, 82, 12},
    {__LINE__, IDC_UINT8_LABEL, kStatic, kLabelStyle, "uint8", 4, 4, 38, 8},
    {__LINE__, IDC_UINT16_LABEL, kStatic, kLabelStyle, "uint16", 4, 18, 38, 8},
    {__LINE__, IDC_UINT32_LABEL, kStatic, kLabelStyle, "uint32", 4, 32, 38, 8},
    {__LINE__, IDC_INT8_LABEL, kStatic, kLabelStyle, "int8", 4, 64, 36, 8},
    {__LINE__, IDC_INT16_LABEL, kStatic, kLabelStyle, "int16", 4, 78, 36, 8},
    {__LINE__, IDC_INT32_LABEL, kStatic, kLabelStyle, "int32", 4, 92, 36, 8},
    {__LINE__, IDC_HEX, kEdit, kEditStyle, "", 44, 122, 82, 12},
    {__LINE__, IDC_HEX_LABEL, kStatic, kLabelStyle, "HEX", 4, 124, 36, 8},
    {__LINE__, IDC_FLOAT, kEdit, kEditStyle, "", 44, 140, 82, 12},
    {__LINE__, IDC_FLOAT_LABEL, kStatic, kLabelStyle, "float", 4, 142, 36, 8},
    {__LINE__, IDC_DOUBLE, kEdit, kEditStyle, "", 44, 154, 82, 12},
    {__LINE__, IDC_DOUBLE_LABEL, kStatic, kLabelStyle, "double", 4, 156, 36, 8},
    {__LINE__, IDC_WIN32_TIME, kEdit, kEditStyle, "", 44, 174, 82, 12},
    {__LINE__, IDC_WIN32_TIME_LABEL, kStatic, kLabelStyle, "Win32 time", 4, 176, 36, 8},
    {__LINE__, IDC_C_TIME, kEdit, kEditStyle, "", 44, 188, 82, 12},
    {__LINE__, IDC_C_TIME_LABEL, kStatic, kLabelStyle, "C time", 4, 190, 36, 8},
    {__LINE__, IDC_CREDIT, kStatic, kCreditStyle, "by Vantrel", 60, 204, 64, 8},
    {__LINE__, IDC_UINT64, kEdit, kEditStyle, "", 44, 44, 82, 12},
    {__LINE__, IDC_UINT64_LABEL, kStatic, kLabelStyle, "uint64", 4, 46, 36, 8},
    {__LINE__, IDC_INT64, kEdit, kEditStyle, "", 44, 104, 82, 12},
    {__LINE__, IDC_INT64_LABEL, kStatic, kLabelStyle, "int64", 4, 106, 36, 8},
};
const size_t kDialogItemCount = sizeof(kDialogItems) / sizeof(kDialogItems[0]);

// DLGTEMPLATEEX: version 1, signature 0xFFFF, help id, extended style, style, item count,
// position and size, no menu, the default class, caption, then the font (DS_SETFONT).
std::vector<uint8_t> DialogHeaderBytes() {
    Encoder e;
    // Version 1 followed by 0xFFFF marks the extended template form.
    e.U16(1);
    e.U16(0xFFFF);
    e.U32(0);          // help id
    e.U32(0x00000088); // WS_EX_TOPMOST | WS_EX_TOOLWINDOW
    e.U32(0x90C828CC);
    // The item count; it must equal the number of rows in kDialogItems.
    e.U16((uint32_t)kDialogItemCount);
    // x, y, width and height of the dialog, in dialog units.
    e.U16(6);
    e.U16(18);
    e.U16(130);
    e.U16(216);
    e.U16(0); // no menu
    e.U16(0); // the default dialog class
    e.Text("Vantrel Converter");
    e.U16(8);             // points
    e.U16(0);             // weight
    e.bytes.push_back(0); // not italic
    e.bytes.push_back(1); // DEFAULT_CHARSET
    // The face name follows the charset byte directly, with no alignment before it.
    e.Text("Tahoma");
    return e.bytes;
}

// DLGITEMTEMPLATEEX: help id, extended style, style, position and size, id, class by ordinal,
// text, no creation data. 'e' already holds everything before the item.
void AppendDialogItem(Encoder *e, const DialogItem &item) {
    // Every DLGITEMTEMPLATEEX starts on a 4-byte boundary counted from the template's start. A
    // caller that has already aligned gets no extra padding.
    e->AlignTo4();
    e->U32(0); // help id
    e->U32(0); // extended style
    e->U32(item.style);
    // Coordinates are signed shorts in the template; the casts keep their 16-bit patterns.
    e->U16((uint16_t)item.x);
    e->U16((uint16_t)item.y);
    e->U16((uint16_t)item.width);
    e->U16((uint16_t)item.height);
    // The extended item carries a 32-bit id.
    e->U32(item.id);
    e->U16(0xFFFF);
    e->U16(item.classOrdinal);
    e->Text(item.text);
    e->U16(0); // no creation data
}

// Only the header prefix is compared, so a header fault is reported apart from item faults.
TEST_F(ConverterExe, DialogHeaderHasTheTemplateBytes) {
    const PeResource *dialog = FindPeResource(pe_, kRtDialog, IDD_CONVERTER);
    ASSERT_NE(dialog, nullptr);
    std::vector<uint8_t> header = DialogHeaderBytes();
    // Guards the iterator arithmetic on the next line.
    ASSERT_GE(dialog->data.size(), header.size());
    std::vector<uint8_t> found(dialog->data.begin(), dialog->data.begin() + header.size());
    EXPECT_EQ(found, header) << "found    " << HexDump(found, 0, found.size()) << "\nexpected "
                             << HexDump(header, 0, header.size());
}

// Rebuilds the template item by item and compares each rebuilt item with the bytes at the same
// offset in the resource. If an earlier item has the wrong length, every later item fails too.
TEST_F(ConverterExe, DialogItemsHaveTheTemplateBytesInTemplateOrder) {
    const PeResource *dialog = FindPeResource(pe_, kRtDialog, IDD_CONVERTER);
    ASSERT_NE(dialog, nullptr);
    Encoder e;
    e.bytes = DialogHeaderBytes();
    for (const DialogItem &item : kDialogItems) {
        // Aligning here makes 'start' the item's first byte rather than its padding.
        // AppendDialogItem's own alignment then adds nothing.
        e.AlignTo4();
        size_t start = e.bytes.size();
        AppendDialogItem(&e, item);
        size_t length = e.bytes.size() - start;
        // The ASSERT ends the test at the first item that would read past the resource.
        ASSERT_LE(start + length, dialog->data.size()) << "item of line " << item.line;
        std::vector<uint8_t> found(dialog->data.begin() + start,
                                   dialog->data.begin() + start + length);
        std::vector<uint8_t> expected(e.bytes.begin() + start, e.bytes.end());
        EXPECT_EQ(found, expected)
            << "item " << item.id << " of line " << item.line << "\nfound    "
            << HexDump(found, 0, length) << "\nexpected " << HexDump(expected, 0, length);
    }
    // The last item gets no trailing padding, so any extra bytes in the resource fail here.
    EXPECT_EQ(dialog->data.size(), e.bytes.size()) << "bytes after the last item";
}

// GRPICONDIR and its entries; each entry's image is an RT_ICON with a BITMAPINFOHEADER.
struct IconImage {
    int line;
    uint8_t size;
    // The length of the RT_ICON data. It is stored in the group entry and must equal the image
    // resource's size.
    uint32_t bytes;
    uint16_t iconId;
};

// 16 by 16 at 24 bits: 40 header + 768 colour + 16 mask rows of 4 bytes = 872. At 32 by 32: 40 +
// 3072 + 128 = 3240.
const IconImage kIconImages[] = {
    {__LINE__, 16, 872, 1},
    {__LINE__, 32, 3240, 2},
};

uint32_t LittleEndian(const std::vector<uint8_t> &data, size_t at, int width) {
    uint32_t value = 0;
    // Starts from the highest byte, so the byte at 'at' ends up lowest: 28 00 00 00 gives 40.
    // Reading past the end makes data.at throw std::out_of_range.
    for (int i = width - 1; i >= 0; --i) {
        value = value << 8 | data.at(at + (size_t)i);
    }
    return value;
}

TEST_F(ConverterExe, IconGroupHoldsTheTwoTrueColourImages) {
    const PeResource *group = FindPeResource(pe_, kRtGroupIcon, IDI_CONVERTER);
    ASSERT_NE(group, nullptr);
    const std::vector<uint8_t> &g = group->data;
    // A 6-byte GRPICONDIR plus one 14-byte GRPICONDIRENTRY for each of the two images: 34 bytes.
    ASSERT_EQ(g.size(), 6u + 14u * 2u);
    EXPECT_EQ(LittleEndian(g, 0, 2), 0u); // reserved
    EXPECT_EQ(LittleEndian(g, 2, 2), 1u); // icons, not cursors
    EXPECT_EQ(LittleEndian(g, 4, 2), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const IconImage &want = kIconImages[i];
        // Entries start at 6 and 20.
        size_t at = 6 + 14 * i;
        SCOPED_TRACE("image of line " + std::to_string(want.line));
        EXPECT_EQ(g[at], want.size);                // width
        EXPECT_EQ(g[at + 1], want.size);            // height
        EXPECT_EQ(g[at + 2], 0);                    // no palette
        EXPECT_EQ(g[at + 3], 0);                    // reserved
        EXPECT_EQ(LittleEndian(g, at + 4, 2), 1u);  // planes
        EXPECT_EQ(LittleEndian(g, at + 6, 2), 24u); // bits per pixel
        EXPECT_EQ(LittleEndian(g, at + 8, 4), want.bytes);
        EXPECT_EQ(LittleEndian(g, at + 12, 2), want.iconId);

        const PeResource *image = FindPeResource(pe_, kRtIcon, want.iconId);
        ASSERT_NE(image, nullptr);
        const std::vector<uint8_t> &b = image->data;
        ASSERT_EQ(b.size(), want.bytes);
        EXPECT_EQ(LittleEndian(b, 0, 4), 40u); // BITMAPINFOHEADER
        EXPECT_EQ(LittleEndian(b, 4, 4), want.size);
        // The header's height counts both the colour image and the AND mask, so 16 becomes 32.
        EXPECT_EQ(LittleEndian(b, 8, 4), 2u * want.size); // colour and mask
        EXPECT_EQ(LittleEndian(b, 12, 2), 1u);
        EXPECT_EQ(LittleEndian(b, 14, 2), 24u);
        EXPECT_EQ(LittleEndian(b, 16, 4), 0u); // BI_RGB: uncompressed
        // Offset 32 is biClrUsed.
        EXPECT_EQ(LittleEndian(b, 32, 4), 0u); // no palette
    }
}

// The attributes of the first element named 'tag' at or after 'from'; 'end' gets the offset
// after it. Enough XML for the manifest, whose elements are written on one line each.
std::map<std::string, std::string> Attributes(const std::string &xml, const std::string &tag,
                                              size_t from, size_t *end) {
    std::map<std::string, std::string> attributes;
    size_t start = xml.find("<" + tag, from);
    // "<assembly" is also the start of "<assemblyIdentity".
    while (start != std::string::npos && isalpha((unsigned char)xml[start + 1 + tag.size()])) {
        start = xml.find("<" + tag, start + 1);
    }
    *end = std::string::npos;
    if (start == std::string::npos) {
        return attributes;
    }
    size_t close = xml.find('>', start);
    std::string element = xml.substr(start, close - start);
    // Attributes begin at the first whitespace. A tag without whitespace yields an empty map.
    size_t p = element.find_first_of(" \t\r\n");
    while (p != std::string::npos) {
        size_t equals = element.find('=', p);
        size_t open = element.find('"', equals);
        size_t shut = element.find('"', open + 1);
        if (equals == std::string::npos || open == std::string::npos || shut == std::string::npos) {
            break;
        }
        // For ` version="1.0"`, p is at the space, the name is "version", the value is "1.0", and
        // the next round starts after the closing quote.
        size_t nameStart = element.find_first_not_of(" \t\r\n", p);
        attributes[element.substr(nameStart, equals - nameStart)] =
            element.substr(open + 1, shut - open - 1);
        p = shut + 1;
    }
    *end = close;
    return attributes;
}

TEST_F(ConverterExe, ManifestAsksForCommonControlsSixForItsProcessor) {
    const PeResource *manifest = FindPeResource(pe_, kRtManifest, 1);
    ASSERT_NE(manifest, nullptr);
    std::string xml(manifest->data.begin(), manifest->data.end());
    // The strings as the manifest's processorArchitecture attribute writes them.
    const char *arch = Is64Bit() ? "amd64" : "X86";

    // rfind from position 0 can only match at 0, so the result is 0 exactly when the declaration
    // begins the text.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u)
        << xml;
    size_t end;
    std::map<std::string, std::string> assembly = Attributes(xml, "assembly", 0, &end);
    EXPECT_EQ(assembly["xmlns"], "urn:schemas-microsoft-com:asm.v1");
    EXPECT_EQ(assembly["manifestVersion"], "1.0");

    // The search starts after <assembly>, so the first assemblyIdentity found is the program's
    // own.
    std::map<std::string, std::string> own = Attributes(xml, "assemblyIdentity", end, &end);
    EXPECT_EQ(own["type"], "win32");
    EXPECT_FALSE(own["name"].empty());
    EXPECT_EQ(own["version"], "1.0.0.0");
    EXPECT_EQ(own["processorArchitecture"], arch);
    EXPECT_NE(xml.find("<description>", end), std::string::npos);

    // The dependency's identity is searched from <dependentAssembly> on, so the program's own
    // identity, which comes earlier, is not picked again.
    size_t dependency = xml.find("<dependentAssembly>", end);
    ASSERT_NE(dependency, std::string::npos) << xml;
    std::map<std::string, std::string> controls =
        Attributes(xml, "assemblyIdentity", dependency, &end);
    const std::map<std::string, std::string> expected = {
        {"type", "win32"},
        {"name", "Microsoft.Windows.Common-Controls"},
        {"version", "6.0.0.0"},
        {"processorArchitecture", arch},
        {"publicKeyToken", "6595b64144ccf1df"},
        {"language", "*"},
    };
    // The whole map is compared, so an extra attribute also fails.
    EXPECT_EQ(controls, expected);
}

} // namespace

// InitGoogleTest removes the options it recognizes from argv and lowers argc, so exactly the
// program name and the exe path must remain.
int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: pe_file_test PATH-TO-converter.exe [GoogleTest options]\n");
        // A usage error exits with 2, apart from the result RUN_ALL_TESTS returns.
        return 2;
    }
    g_exePath = argv[1];
    return RUN_ALL_TESTS();
}
