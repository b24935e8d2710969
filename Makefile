# Developer entry points. `make run` builds and opens the game; `make test` builds and runs every test.
# Both install the Debian packages the build needs first (scripts/install-deps does nothing when all are there).

PRESET ?= default
BUILD  := build/$(PRESET)
ARGS   ?=

FUZZ_SECONDS ?= 60

.PHONY: deps configure build run test test-asan bench fuzz clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	$(BUILD)/zumbrel $(ARGS)

test: build
	ctest --preset $(PRESET)

test-asan:
	@$(MAKE) test PRESET=asan

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# The fuzz targets (fuzz/): built with clang's libFuzzer and sanitizers in build/fuzz, each run for
# FUZZ_SECONDS after replaying the inputs that once crashed it.
fuzz: deps
	@cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/fuzz -j3
	@scripts/run-fuzz build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
