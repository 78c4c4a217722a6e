// The names converter-cli accepts for a view (FIELD and VIEW) and for a group of views (VIEW).
#pragma once

// The view named by 'name' in kViewTable: a key in any case ("uint8", "win32_time", "half"), or a
// window field's label in any case with blanks optional ("Win32 time", "win32time", "CTIME").
// -1 for no view.
int ViewByName(const char *name);

// The groups of views that --only takes besides views: the window's thirteen fields, the further
// views, or all views, each in table order.
enum ViewGroupName { kGroupNone, kGroupWindow, kGroupExtra, kGroupAll };

// The group named by 'name' in any case ("window", "extra", "all"), or kGroupNone.
ViewGroupName GroupByName(const char *name);

// True when view 'view' belongs to 'group'.
bool ViewInGroup(int view, ViewGroupName group);

// The group names, for the help text and the shell completion.
extern const char *const kGroupNames[3];
