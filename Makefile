# The two commands: `make run` plays, `make test` tests. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_WERROR=ON

.PHONY: all setup build run test bench clean

all: build

setup:
	@scripts/setup.sh

$(BUILD_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

build: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	scripts/run.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitized

bench: build
	for bench in quorvel_rules_bench quorvel_platform_bench quorvel_bench; do \
	  $(BUILD_DIR)/bench/$$bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
	    || exit 1; \
	done
	bench/startup.sh $(BUILD_DIR)
	bench/running.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
ASAN_DIR ?= build-asan
.PHONY: test-sanitized

$(ASAN_DIR)/CMakeCache.txt: | setup
	cmake -S . -B $(ASAN_DIR) $(CMAKE_FLAGS) -DQUORVEL_SANITIZE=ON

test-sanitized: setup $(ASAN_DIR)/CMakeCache.txt
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each (default 60), built by clang with libFuzzer.
FUZZ_DIR ?= build-fuzz
.PHONY: fuzz

$(FUZZ_DIR)/CMakeCache.txt:
	@scripts/setup.sh --fuzz
	cmake -S . -B $(FUZZ_DIR) $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++-14 -DQUORVEL_FUZZ=ON

fuzz: $(FUZZ_DIR)/CMakeCache.txt
	@scripts/setup.sh --fuzz
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	scripts/fuzz.sh $(FUZZ_DIR)

# The player bot's soak over the game state alone: 100,000 games, the state checked after
# every click and tick; the last line gives the figures.
SOAK_GAMES ?= 100000
.PHONY: soak

soak: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvel_rules_tests
	@QUORVEL_SOAK_GAMES=$(SOAK_GAMES) $(BUILD_DIR)/tests/quorvel_rules_tests \
	  --gtest_filter='GameSoak.*' > $(BUILD_DIR)/soak.log 2>&1; status=$$?; \
	  grep -v '^soak: ' $(BUILD_DIR)/soak.log; grep '^soak: ' $(BUILD_DIR)/soak.log; exit $$status

# The Debian package, quorvel_<version>_<arch>.deb in the build folder, and its own check:
# lintian, then install, start and purge in a fresh Debian 12 root (root and network needed;
# the bare root is made once from Debian's mirror and kept in the build folder).
.PHONY: package package-check

package: build
	cd $(BUILD_DIR) && cpack
	@ls $(BUILD_DIR)/quorvel_*.deb

package-check: package
	@scripts/setup.sh --package
	packaging/check-package.sh $(BUILD_DIR)/quorvel_*.deb $(BUILD_DIR)/bookworm-root.tar

# The README's pictures in docs/screenshots, made by the program itself, headless.
.PHONY: screenshots

screenshots: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvel_screenshots
	$(BUILD_DIR)/tests/quorvel_screenshots
	if command -v optipng >/dev/null; then optipng -quiet -o2 -strip all docs/screenshots/*.png; fi

# The rule sets measured by the bots over the rules alone: 100 deals of every layout at each
# difficulty, for each style of player and pace; one line per combination.
BALANCE_DEALS ?= 100
.PHONY: balance

balance: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvel_rules_tests
	@QUORVEL_BALANCE_DEALS=$(BALANCE_DEALS) $(BUILD_DIR)/tests/quorvel_rules_tests \
	  --gtest_filter='Balance.*' > $(BUILD_DIR)/balance.log 2>&1; status=$$?; \
	  grep -v '^balance: ' $(BUILD_DIR)/balance.log; grep '^balance: ' $(BUILD_DIR)/balance.log; \
	  exit $$status
