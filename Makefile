# The two set-up commands: 'make run' and 'make test'. Everything else is CMake underneath.
JOBS ?= $(shell nproc)
# make install: where converter-cli and its manual page go (DESTDIR is honoured as well).
PREFIX ?= /usr/local

NATIVE_PACKAGES := cmake make g++ googletest libgtest-dev libbenchmark-dev groff-base
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64 \
                    mingw-w64-tools wine wine64 xvfb xdotool fonts-liberation fonts-wine
DIST_PACKAGES := zip unzip dpkg-dev file lintian groff-base git

FUZZ_PACKAGES := clang libclang-rt-14-dev
# make fuzz: seconds per fuzz target; make sweep: random bit patterns and file-time counts.
FUZZ_SECONDS ?= 60
SWEEP_SAMPLES ?= 10000000

.PHONY: test run bench dist install native-test native-build native-deps
.PHONY: windows-test windows-build windows-deps dist-deps
.PHONY: fuzz fuzz-test fuzz-build fuzz-deps sweep

# Every test: each build's ctest, then the packages as a user gets them. All of them run even
# when one fails; the last line counts them ("N passed, N failed").
test: native-build windows-build fuzz-build dist
	scripts/run-tests.sh native-debug mingw-x64 mingw-x86 fuzz packages

native-deps:
	@scripts/ensure-packages.sh $(NATIVE_PACKAGES)

native-build: native-deps
	cmake --preset native-debug
	cmake --build --preset native-debug -j $(JOBS)

native-test: native-build
	ctest --preset native-debug

windows-deps:
	@scripts/ensure-packages.sh $(WINDOWS_PACKAGES)

# converter.exe for 64 and 32 bits. The 64-bit tests run under Wine; each build's ctest also
# checks its converter.exe with the native pe_file_test that native-build has built.
windows-build: native-build windows-deps
	cmake --preset mingw-x64
	cmake --build --preset mingw-x64 -j $(JOBS)
	cmake --preset mingw-x86
	cmake --build --preset mingw-x86 -j $(JOBS)

windows-test: windows-build
	ctest --preset mingw-x64
	ctest --preset mingw-x86

dist-deps:
	@scripts/ensure-packages.sh $(DIST_PACKAGES)

# The release packages in dist/: both Windows zips, the Debian package of converter-cli and
# SHA256SUMS, the same bytes on every run from the same commit.
dist: native-deps windows-deps dist-deps
	scripts/make-dist.sh dist

# converter-cli and its manual page, built for release, into PREFIX (under DESTDIR, if set).
install: native-deps
	cmake --preset release-linux
	cmake --build --preset release-linux -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install build/release-linux --prefix "$(PREFIX)"

# The program itself: converter.exe under Wine in a Wine desktop window on the user's display
# or, without one, on a virtual display with a picture of the window saved. Builds converter-cli
# too and says where it is.
run: native-deps windows-deps
	cmake --preset release-linux
	cmake --build --preset release-linux -j $(JOBS) --target converter-cli
	cmake --preset mingw-x64
	cmake --build --preset mingw-x64 -j $(JOBS) --target converter e2e_driver
	@echo "converter-cli for Linux: build/release-linux/cli/converter-cli (try: build/release-linux/cli/converter-cli int8 -1)"
	scripts/run-converter.sh build/mingw-x64/app/converter.exe build/mingw-x64/tests/e2e_driver.exe

# The budgets as ratios: the edit cycle and converter-cli against a bare conversion loop (with
# its values per second and memory) natively; the keyboard hook, start-up and size of
# converter.exe under Wine.
bench: native-deps windows-deps
	cmake --preset native-release
	cmake --build --preset native-release -j $(JOBS) \
	    --target converter_bench cli_throughput_bench print_baseline converter-cli
	cmake --preset mingw-x64 -DCONVERTER_BENCH=ON
	cmake --build --preset mingw-x64 -j $(JOBS) \
	    --target converter minimal_dialog bare_converter_dialog startup_timer hook_bench
	bench/run_benchmarks.sh build/native-release build/mingw-x64

fuzz-deps:
	@scripts/ensure-packages.sh $(FUZZ_PACKAGES)

fuzz-build: fuzz-deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

# Every fuzz target for a few seconds from its seed corpus (fuzz/corpus/), so make test catches
# regressions; make fuzz runs each for FUZZ_SECONDS.
fuzz-test: fuzz-build
	ctest --preset fuzz

fuzz: fuzz-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz

# The large-sample checks at full size; make test runs them on 200,000 samples.
sweep: native-deps
	cmake --preset native-release
	cmake --build --preset native-release -j $(JOBS) --target float_display_sweep file_time_sweep
	build/native-release/tests/float_display_sweep $(SWEEP_SAMPLES)
	build/native-release/tests/file_time_sweep $(SWEEP_SAMPLES)
