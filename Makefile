# The QAP lecture: `make run` sets up, builds and starts the lecture; `make test` sets up,
# builds and runs every test. Missing Debian packages are installed first (apt-get as root,
# otherwise through sudo).

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR     ?= OFF
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

PACKAGES = g++ cmake make pkg-config \
           qt6-base-dev qt6-svg-dev libgl-dev libx11-dev libxkbcommon-dev \
           libgtest-dev libgmock-dev libbenchmark-dev \
           fonts-liberation fonts-liberation2 fontconfig \
           xvfb xauth xdotool poppler-utils

.PHONY: all setup configure build run test bench bench-solver experiment clean formula-tools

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

# The formula generator (Node, pinned by its lock file), so that the tests can check that the
# committed SVGs are what it makes. Where Node or the registry is missing that check is skipped.
formula-tools:
	@if command -v npm >/dev/null 2>&1 && [ ! -d tools/formulas/node_modules ]; then \
	  npm --prefix tools/formulas ci --no-audit --no-fund --loglevel=error >/dev/null 2>&1 \
	    || echo "note: the formula generator could not be installed; its check will be skipped"; \
	fi

bench: build
	./$(BUILD)/bench/bench_paint

bench-solver: build
	./$(BUILD)/bench/bench_solver

# The results behind slide 20: every QAPLIB instance with n <= 150 and a best known solution,
# twelve values of a, up to 32 iterations, on every core (see README, "Results").
experiment: configure
	cmake --build $(BUILD) -j $(JOBS) --target qap-experiment
	nice ./$(BUILD)/qap-experiment --out data/results/spiral_qaplib.csv

clean:
	rm -rf $(BUILD)
