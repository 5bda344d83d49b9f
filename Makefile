# The project's front door: `make run` starts the editor, `make test` runs every test.
BUILD ?= build/dev
ASAN_BUILD ?= build/asan
FUZZ_BUILD ?= build/fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=

# Leaks inside the system's font and GL libraries are not ours to fix.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all setup configure build run test test-sanitize bench fuzz clean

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

# Random input to the editor for SECONDS seconds in the sanitizer build, in rounds of fresh seeds;
# each round prints its seed, and QUORVANE_SEED=N replays it. SOAK_PLATFORM=xcb runs the windows
# on a virtual X server (with its clipboard) instead of offscreen.
SECONDS ?= 600
SOAK_BUILD ?= build/asan
SOAK_PLATFORM ?= offscreen
SOAK_RUN = $(if $(filter xcb,$(SOAK_PLATFORM)),xvfb-run -a -s "-screen 0 1600x1200x24")

.PHONY: soak
soak: setup
	@cmake -S . -B $(SOAK_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON \
		-DQUORVANE_BENCH=OFF -DQUORVANE_WERROR=ON >/dev/null
	@cmake --build $(SOAK_BUILD) -j $(JOBS) --target random_input_test
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	QT_QPA_PLATFORM=$(SOAK_PLATFORM) QUORVANE_SECONDS=$(SECONDS) \
	QTEST_FUNCTION_TIMEOUT=$$(( ($(SECONDS) + 300) * 1000 )) \
		$(SOAK_RUN) $(SOAK_BUILD)/bin/random_input_test
