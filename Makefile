# The project's front door: `make run` starts the editor, `make test` runs every test.
BUILD ?= build/dev
ASAN_BUILD ?= build/asan
FUZZ_BUILD ?= build/fuzz
WINDOWS_BUILD ?= build/windows
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=

# Leaks inside the system's font and GL libraries are not ours to fix.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all setup configure build run test test-sanitize test-windows bench fuzz clean

all: build

setup:
	@scripts/install-deps.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/quorvane

# CI also runs every test under AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
ifdef CI
	@$(MAKE) --no-print-directory test-sanitize
endif

test-sanitize: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON \
		-DQUORVANE_BENCH=OFF -DQUORVANE_WERROR=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The core, quorvane-edt and their tests cross-built for Windows and run under Wine; the Linux
# build is there to compare the tool's output with.
test-windows: build
	@scripts/test-windows.sh $(WINDOWS_BUILD) $(BUILD) $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bin/bench_*; do echo "== $$(basename $$b)"; $$b || exit 1; done

# Each fuzz target runs FUZZ_SECONDS seconds from its seed corpus and the inputs of past findings.
fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQUORVANE_FUZZ=ON -DQUORVANE_GUI=OFF -DQUORVANE_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for f in $(FUZZ_BUILD)/bin/fuzz_*; do \
		name=$$(basename $$f); mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
		echo "== $$name"; \
		findings=$$(test -d fuzz/regressions/$$name && echo fuzz/regressions/$$name); \
		$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(FUZZ_BUILD)/corpus/$$name \
			fuzz/seeds/$$name $$findings || exit 1; \
	done

clean:
	rm -rf build
