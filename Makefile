# Developer entry points. `make run` builds and opens the game; `make test` builds and runs every test.
# Both install the Debian packages the build needs first (scripts/install-deps does nothing when all are there).

PRESET ?= default
BUILD  := build/$(PRESET)
ARGS   ?=

.PHONY: deps configure build run test test-asan bench clean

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

clean:
	rm -rf build
