# The project's front door: `make run` starts the editor, `make test` runs every test.
# Each build is a CMake preset (CMakePresets.json); the targets here only add the order of steps.
WINDOWS_BUILD = build/windows
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
BUILD = build/dev
ASAN_BUILD = build/asan
FUZZ_BUILD = build/fuzz

# Leaks inside the system's font and GL libraries are not ours to fix.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The sources that lint reads: every C++ file of the project.
LINT_SOURCES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: all setup configure build run test test-sanitize test-core test-windows bench fuzz lint format-check \
	tidy clean

all: build

setup:
	@scripts/install-deps.sh

configure: setup
	@cmake --preset dev $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build --preset dev -j $(JOBS)

run: build
	$(BUILD)/bin/quorvane

# CI also runs every test under AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	ctest --preset dev -j $(JOBS)
ifdef CI
	@$(MAKE) --no-print-directory test-sanitize
endif

test-sanitize: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	$(SANITIZER_ENV) ctest --preset asan -j $(JOBS)

# The core, the tool and their tests without Qt: proves the core needs nothing of the GUI.
test-core: setup
	@cmake --preset core >/dev/null
	@cmake --build --preset core -j $(JOBS)
	ctest --preset core -j $(JOBS)

# Everything cross-built for Windows and run under Wine, the editor's window too; the Linux
# build is there to compare the tool's output with.
test-windows: build
	@scripts/test-windows.sh $(WINDOWS_BUILD) $(BUILD) $(JOBS)

# Each program reports its goals; the table of them all closes the run.
bench: build
	@rm -f $(BUILD)/bench-goals.tsv
	@for b in $(BUILD)/bin/bench_*; do echo "== $$(basename $$b)"; \
		QUORVANE_BENCH_GOALS=$(abspath $(BUILD))/bench-goals.tsv $$b || exit 1; done
	@scripts/bench_summary.sh $(BUILD)/bench-goals.tsv

# Each fuzz target runs FUZZ_SECONDS seconds from its seed corpus and the inputs of past findings.
fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@for f in $(FUZZ_BUILD)/bin/fuzz_*; do \
		name=$$(basename $$f); mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
		echo "== $$name"; \
		findings=$$(test -d fuzz/regressions/$$name && echo fuzz/regressions/$$name); \
		$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(FUZZ_BUILD)/corpus/$$name \
			fuzz/seeds/$$name $$findings || exit 1; \
	done

# clang-format as a dry run that fails on any difference, then clang-tidy with .clang-tidy.
lint: format-check tidy

format-check: setup
	@clang-format --dry-run -Werror $(LINT_SOURCES)

tidy: build
	@run-clang-tidy -quiet -p $(BUILD) -j $(JOBS) '^$(CURDIR)/src/' >$(BUILD)/tidy.log 2>&1 \
		|| { sed 's/\x1b\[[0-9;]*m//g' $(BUILD)/tidy.log | grep -E -A3 '(warning|error):'; exit 1; }

clean:
	rm -rf build

# Installing and packaging. `make install PREFIX=~/.local` installs without root; DESTDIR works
# as usual. `make package` leaves a .deb and a .tar.gz of the install tree in $(BUILD)/packages.
PREFIX ?= /usr/local

.PHONY: install package

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cmake --build $(BUILD) --target package

# Random input to the editor for SECONDS seconds in the sanitizer build, in rounds of fresh seeds;
# each round prints its seed, and QUORVANE_SEED=N replays it. SOAK_PLATFORM=xcb runs the windows
# on a virtual X server (with its clipboard) instead of offscreen.
SECONDS ?= 600
SOAK_BUILD = $(ASAN_BUILD)
SOAK_PLATFORM ?= offscreen
SOAK_RUN = $(if $(filter xcb,$(SOAK_PLATFORM)),xvfb-run -a -s "-screen 0 1600x1200x24")

.PHONY: soak
soak: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) --target random_input_test
	$(SANITIZER_ENV) QT_QPA_PLATFORM=$(SOAK_PLATFORM) QUORVANE_SECONDS=$(SECONDS) \
	QTEST_FUNCTION_TIMEOUT=$$(( ($(SECONDS) + 300) * 1000 )) \
		$(SOAK_RUN) $(SOAK_BUILD)/bin/random_input_test

# The Windows packages, cross-built: a portable ZIP and an NSIS installer in build/windows/packages.
.PHONY: package-windows
package-windows: setup
	@scripts/package-windows.sh $(WINDOWS_BUILD) $(JOBS)
