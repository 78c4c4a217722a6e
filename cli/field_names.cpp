// View and group names: the keys, the window's labels in any case with blanks optional, the groups.
#include "cli/field_names.h"

#include "core/scan_chars.h"
#include "core/view_table.h"

const char *const kGroupNames[3] = {"window", "extra", "all"};

// Compares a typed name and a label or key, ignoring case, and blanks where 'skipBlanks'.
static bool NameMatches(const char *name, const char *known, bool skipBlanks) {
    for (;;) {
        while (skipBlanks && *name == ' ') {
            ++name;
        }
        while (skipBlanks && *known == ' ') {
            ++known;
        }
        if (*name == '\0' || *known == '\0') {
            return *name == *known;
        }
        if (LowerAscii(*name) != LowerAscii(*known)) {
            return false;
        }
        ++name;
        ++known;
    }
}

int ViewByName(const char *name) {
    for (int view = 0; view < kViewCount; ++view) {
        const ViewSpec *spec = &kViewTable[view];
        if (NameMatches(name, spec->key, false) || NameMatches(name, ViewLabel(spec), true)) {
            return view;
        }
    }
    return -1;
}

ViewGroupName GroupByName(const char *name) {
    static const ViewGroupName kGroups[3] = {kGroupWindow, kGroupExtra, kGroupAll};
    for (int i = 0; i < 3; ++i) {
        if (NameMatches(name, kGroupNames[i], false)) {
            return kGroups[i];
        }
    }
    return kGroupNone;
}

bool ViewInGroup(int view, ViewGroupName group) {
    ViewGroup viewGroup = kViewTable[view].group;
    return group == kGroupAll || (group == kGroupWindow && viewGroup == kWindowViews) ||
           (group == kGroupExtra && viewGroup == kExtraViews);
}
