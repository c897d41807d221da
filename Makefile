# A newcomer's entry point: no CMake knowledge needed.
BUILD   ?= build
TEXT    ?= Bom dia.
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

BUILD_PACKAGES = build-essential cmake ninja-build libgtest-dev libbenchmark-dev
DATA_PACKAGES  = apertium-por-cat lttoolbox lttoolbox-dev brazilian-conjugate wbrazilian hunspell hunspell-pt-br python3 \
                 apertium-es-pt apertium-pt-gl hunspell-tools fortunes-br debian-reference-pt-br \
                 hunspell-pt-pt
# The reading order: the tagger of apertium-pt-gl (with apertium's tools) on Brazilian text.
DATA_PACKAGES += apertium
FUZZ_PACKAGES  = clang libclang-rt-14-dev
# What the side-by-side comparison needs beyond the build and the data.
COMPARE_PACKAGES = libhunspell-dev fortunes-br python3-matplotlib debian-reference-pt-br debian-edu-doc-pt-br
# What building a program against the installed library, and reading its manual, need beyond a compiler and CMake.
INSTALL_PACKAGES = pkg-config man-db
PREFIX  ?= /usr/local
# The hyphenation test's second opinion.
DATA_PACKAGES += hyphen-pt-br python3-pyphen

.PHONY: all build deps deps-fuzz deps-compare test test-asan run lexicon bench compare fuzz clean

all: build

deps:
	@scripts/deps.sh $(BUILD_PACKAGES) $(DATA_PACKAGES)

deps-fuzz:
	@scripts/deps.sh $(FUZZ_PACKAGES)

deps-compare:
	@scripts/deps.sh $(COMPARE_PACKAGES)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The pt-BR tests need the generated lexicon.
test: deps build lexicon
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same suites under AddressSanitizer and UndefinedBehaviorSanitizer; the
# pt-BR tests read the lexicon of the plain build when it has been made.
test-asan: deps
	$(MAKE) BUILD=build-asan CMAKE_FLAGS="-DCOTEJO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCOTEJO_BENCH=OFF -DCOTEJO_DATA_DIR=$(CURDIR)/build/data" build
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# The allocation-failure sweep of a host's whole run at every point, single
# and lasting failures; make test runs a sample of it.
.PHONY: test-memoria
test-memoria: build
	cd $(BUILD) && COTEJO_VARREDURA_COMPLETA=1 ./tests/test_memoria --gtest_filter='SessaoFalhaMemoria.*'

# The same suites under ThreadSanitizer, the stress test of many host
# threads among them; any report fails the test that made it.
.PHONY: test-tsan
test-tsan: deps
	$(MAKE) BUILD=build-tsan CMAKE_FLAGS="-DCOTEJO_TSAN=ON -DCOTEJO_BENCH=OFF -DCOTEJO_DATA_DIR=$(CURDIR)/build/data" build
	cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --output-on-failure -j $(JOBS)

lexicon: deps build
	@if [ -f tools/ptbr/Makefile.inc ]; then $(MAKE) -f tools/ptbr/Makefile.inc BUILD=$(BUILD) lexicon; \
	else echo "no pt-BR lexicon build yet"; fi

# The text reaches the command as written: make's $(value) keeps its $ signs,
# and single quotes keep the shell off its $ and ".
run: deps build lexicon
	@$(BUILD)/cli/cotejo revisar -t '$(subst ','\'',$(value TEXT))'

# The library, header, commands, lexicon, pkg-config file and CMake package
# into $(DESTDIR)$(PREFIX); pkg-config is only wanted, not needed, to install.
.PHONY: install
install: deps build lexicon
	@scripts/deps.sh $(INSTALL_PACKAGES) || true
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

bench: deps build lexicon
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# cotejo and hunspell on the same words: writes bench/compare/RESULTS.md and
# its chart. Configures again so that the harness sees hunspell's library.
# COMPARE_FLAGS='--base REV' (built here) or '--base-build DIR' measures a
# base build beside this one, each with its own library and lexicon.
compare:
	@inicio=$$(date +%s) && $(MAKE) deps deps-compare && \
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null && \
	$(MAKE) build lexicon && \
	/usr/bin/python3 bench/compare/compara.py --build $(BUILD) --jobs $(JOBS) --inicio $$inicio $(COMPARE_FLAGS)

# libFuzzer targets, built with clang: make fuzz, then run e.g.
#   build-fuzz/fuzz/fuzz_revisar -max_total_time=600
fuzz: deps deps-fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCOTEJO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS)

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-tsan
