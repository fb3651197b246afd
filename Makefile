# Two front doors: `make run` plays the game, `make test` runs the whole suite under the sanitizers.
JOBS ?= $(shell nproc)

.PHONY: deps run test build-release build-asan bench fuzz clean

deps:
	./scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build-release
	./build/release/farm $(ARGS)

# The fuzz run goes first so the suite's own summary closes the output.
test: build-asan
	@if command -v clang++ >/dev/null 2>&1; then $(MAKE) --no-print-directory fuzz; \
	else echo "clang++ is not installed: the restore's fuzz target is not built (the suite replays its corpus)"; fi
	ctest --preset asan -j $(JOBS)

# The restore's libFuzzer target (clang only): a short, seeded run from the shipped corpus, in a scratch copy.
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	rm -rf build/fuzz/corpus && cp -r fuzz/corpus/restore build/fuzz/corpus
	cd build/fuzz && ./fuzz/fuzz_restore -seed=1 -runs=20000 -rss_limit_mb=4096 corpus

# The render peer lives beside the repository in a working copy; a clone elsewhere skips it with a note.
PEER_COMPARE ?= $(CURDIR)/../shared/perf/compare_render.sh

bench: build-release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done
	@if [ -x "$(PEER_COMPARE)" ]; then echo "== render peer ($(PEER_COMPARE))"; "$(PEER_COMPARE)" build/release 5; \
	else echo "== render peer: $(PEER_COMPARE) not found, comparison skipped (set PEER_COMPARE to run it)"; fi

clean:
	rm -rf build
