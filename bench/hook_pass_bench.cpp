// The keyboard hook's cost for an event it passes on, under Wine: KeyboardHookProc against a
// bare call of CallNextHookEx with the same events. Outside a hook call the next hook is the end
// of the chain at once, so the difference is the hook's own work. Best of several rounds each.
#include <stdio.h>

#include "app/app_state.h"
#include "toggle/keyboard_hook.h"

namespace {

// Events that are no release of the toggle key (Caps Lock, 0x14): the A key down and up, Shift
// down, and a press of the toggle key itself.
const KBDLLHOOKSTRUCT kPassedEvents[4] = {
    {0x41, 0x1E, 0, 0, 0},
    {0x41, 0x1E, LLKHF_UP, 0, 0},
    {0xA0, 0x2A, 0, 0, 0},
    {0x14, 0x3A, 0, 0, 0},
};
const WPARAM kEventMessages[4] = {WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN, WM_KEYDOWN};
const int kCallsPerRound = 200000;
const int kRounds = 15;
const double kLimit = 1.2;

LRESULT PassThroughHook(unsigned e) {
    return KeyboardHookProc(HC_ACTION, kEventMessages[e], (LPARAM)&kPassedEvents[e]);
}

LRESULT NextHookDirect(unsigned e) {
    return CallNextHookEx(g_app.keyboardHook, HC_ACTION, kEventMessages[e],
                          (LPARAM)&kPassedEvents[e]);
}

// The fastest round, in nanoseconds per call.
double BestNanoseconds(LRESULT (*call)(unsigned)) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    double best = 1e30;
    volatile LRESULT sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        for (int i = 0; i < kCallsPerRound; ++i) {
            sink = sink + call((unsigned)i & 3);
        }
        QueryPerformanceCounter(&end);
        double ns = (double)(end.QuadPart - start.QuadPart) * 1e9 / (double)frequency.QuadPart /
                    kCallsPerRound;
        best = ns < best ? ns : best;
    }
    return best;
}

} // namespace

int main() {
    ResetAppState();
    double hook = BestNanoseconds(PassThroughHook);
    double bare = BestNanoseconds(NextHookDirect);
    double ratio = hook / bare;
    printf("hook pass-through / bare next hook: %.2f (best %.2f ns / %.2f ns; target at most "
           "%.2f)\n",
           ratio, hook, bare, kLimit);
    return ratio <= kLimit ? 0 : 1;
}
