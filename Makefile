# The QAP lecture: `make run` sets up, builds and starts the lecture; `make test` sets up,
# builds and runs every test; `make test-sanitize` does the same in a second tree built with
# AddressSanitizer and UndefinedBehaviorSanitizer. Missing Debian packages are installed first
# (apt-get as root, otherwise through sudo).

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR     ?= OFF
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
SANITIZE_BUILD  ?= build-sanitize
SANITIZE_INPUTS ?= 100000

PACKAGES = g++ cmake make pkg-config \
           qt6-base-dev qt6-svg-dev libgl-dev libx11-dev libxkbcommon-dev \
           libgtest-dev libgmock-dev libbenchmark-dev \
           fonts-liberation fonts-liberation2 fontconfig \
           xvfb xauth xdotool poppler-utils

.PHONY: all setup configure build run test test-sanitize bench bench-solver experiment clean formula-tools

all: build

setup:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLECTURE_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Without a display (a server, a container) the lecture runs on a virtual one.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./$(BUILD)/qap-lecture; \
	else echo "No display: running on a virtual X server (xvfb-run); Ctrl+C ends it."; \
	  xvfb-run -a -s "-screen 0 1024x768x24" ./$(BUILD)/qap-lecture; fi

test: build formula-tools
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer: the first finding
# fails its test. The random-input test plays $(SANITIZE_INPUTS) inputs here. LeakSanitizer
# skips only the third-party leaks listed in tools/sanitize/lsan.supp.
test-sanitize: setup formula-tools
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLECTURE_WERROR=$(WERROR) -DLECTURE_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitize/lsan.supp \
	  LECTURE_RANDOM_INPUTS=$(SANITIZE_INPUTS) \
	  ctest --output-on-failure -j $(JOBS)

# The formula generator (Node, pinned by its lock file), so that the tests can check that the
# committed SVGs are what it makes. Where Node or the registry is missing that check is skipped.
formula-tools:
	@if command -v npm >/dev/null 2>&1 && [ ! -d tools/formulas/node_modules ]; then \
	  npm --prefix tools/formulas ci --no-audit --no-fund --loglevel=error >/dev/null 2>&1 \
	    || echo "note: the formula generator could not be installed; its check will be skipped"; \
	fi

# Frame costs on one core (Google Benchmark; JSON in $(BUILD)/bench.json, a table in
# $(BUILD)/bench.md), then the program as a process: start-up and idle CPU ($(BUILD)/bench-process.json).
bench: build
	@pin=""; if command -v taskset >/dev/null 2>&1; then pin="taskset -c 0"; fi; \
	$$pin ./$(BUILD)/bench/bench_paint --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json \
	  --benchmark_counters_tabular=true --summary $(BUILD)/bench.md
	@cat $(BUILD)/bench.md
	bench/process.sh $(BUILD)

bench-solver: build
	./$(BUILD)/bench/bench_solver

# The results behind slide 20: every QAPLIB instance with n <= 150 and a best known solution,
# twelve values of a, up to 32 iterations, on every core (see README, "Results").
experiment: configure
	cmake --build $(BUILD) -j $(JOBS) --target qap-experiment
	nice ./$(BUILD)/qap-experiment --out data/results/spiral_qaplib.csv

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
