# The user's commands. On a fresh Debian 12 machine `make run` or `make test` does everything.
BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
FUZZ_DIR  ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 30
JOBS      ?= $(shell nproc 2>/dev/null || echo 4)
GAME      := $(BUILD_DIR)/app/challenge_run
ARGS      ?=

# Debian packages the build, the game and the tests need.
PACKAGES := g++ make cmake pkg-config \
  libsdl2-dev libepoxy-dev libbullet-dev librecast-dev libglm-dev nlohmann-json3-dev libstb-dev \
  fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth libgl1-mesa-dri

.PHONY: deps build run test test-asan bench fuzz clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    if [ "$$(id -u)" = 0 ]; then SUDO=; else SUDO=sudo; fi; \
	    $$SUDO apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(GAME) $(ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of their own.
test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# Benchmarks (not tests): core, physics, navigation and rendering; rendering under xvfb-run when present.
bench: build
	cmake --build $(BUILD_DIR) --target run_benchmarks

# The fuzz targets (fuzz/), built with clang's libFuzzer under the sanitizers, each run for
# FUZZ_SECONDS from the seeds in fuzz/seeds/<target>; what they find new is kept in
# $(FUZZ_DIR)/corpus/<target> for the next run. Needs clang.
FUZZERS := prefs_fuzz script_fuzz options_fuzz json_records_fuzz
fuzz: deps
	@command -v clang++ >/dev/null 2>&1 || { \
	    echo "make fuzz: clang++ is not installed; the fuzz targets need clang's libFuzzer (apt-get install clang)"; exit 1; }
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	@for f in $(FUZZERS); do \
	    mkdir -p $(FUZZ_DIR)/corpus/$$f; \
	    echo "fuzzing $$f for $(FUZZ_SECONDS) s"; \
	    $(FUZZ_DIR)/fuzz/$$f $(FUZZ_DIR)/corpus/$$f fuzz/seeds/$$f -max_total_time=$(FUZZ_SECONDS) \
	        -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/$$f- 2>$(FUZZ_DIR)/$$f.log \
	        || { tail -n 40 $(FUZZ_DIR)/$$f.log; echo "make fuzz: $$f failed; the input is saved as $(FUZZ_DIR)/$$f-*"; exit 1; }; \
	    grep -E "stat::number_of_executed_units|stat::new_units_added" $(FUZZ_DIR)/$$f.log | tr '\n' ' '; echo; \
	done

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
