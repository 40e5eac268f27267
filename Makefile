# Entry points: `make test` (install what is missing, build, run every test) and `make run`.
# `make install PREFIX=DIR` installs the programs (DESTDIR is honoured); `make package` builds the
# Debian package. `make fuzz` runs every fuzz target for FUZZ_SECONDS each; `make soak` drives
# the program with SOAK_ACTIONS random actions under the sanitizers. `make tsan` runs the core
# tests under ThreadSanitizer.
BUILD ?= build
PREFIX ?= /usr/local
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)

DEBIAN_PACKAGES := cmake g++ pkgconf clang-format qt6-base-dev qt6-svg-dev qt6-image-formats-plugins \
	fonts-ipafont-gothic fonts-ipafont-mincho libgtest-dev libgmock-dev libbenchmark-dev \
	libwmf-dev fonts-urw-base35 libemf2svg-dev xvfb xauth xdotool imagemagick poppler-utils \
	desktop-file-utils appstream shared-mime-info groff-base dpkg-dev clang libclang-rt-14-dev \
	python3-numpy

.PHONY: all deps configure build test test-asan tsan fuzz soak run install package bench bench-million \
	screenshots format clean

all: build

deps:
	@./scripts/install-deps.sh $(DEBIAN_PACKAGES)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZALEN_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build test-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test once more under AddressSanitizer and UBSan: core, batch tool, windows, scenarios.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZALEN_WERROR=$(WERROR) \
		-DZALEN_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The core tests under ThreadSanitizer (the searches share their passes with a helper thread).
# Not part of `make test`: the core alone, built once more.
tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZALEN_WERROR=$(WERROR) \
		-DZALEN_CORE_ONLY=ON -DZALEN_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target zalen_core_tests
	cd $(TSAN_BUILD)/tests/core && ctest --output-on-failure -j $(JOBS)

# The fuzz targets (fuzz/) built with clang, libFuzzer and the sanitizers, each run for
# FUZZ_SECONDS from its seeds; any crash or sanitizer report fails.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DZALEN_WERROR=$(WERROR) -DZALEN_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	./scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Random actions of a user on every window under AddressSanitizer and UBSan, with checks after
# each, metafiles converted by the helper built beside it; the actions are written to
# $(ASAN_BUILD)/soak.log as scenario lines, which zalen-scenario plays again.
SOAK_SEED ?= 1
SOAK_ACTIONS ?= 10000
soak: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZALEN_WERROR=$(WERROR) \
		-DZALEN_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target zalen-soak zalen-picture
	ZALEN_PICTURE_HELPER=$(abspath $(ASAN_BUILD))/src/app/zalen-picture \
	$(ASAN_BUILD)/tests/scenarios/scenario_runner/zalen-soak --seed $(SOAK_SEED) \
		--actions $(SOAK_ACTIONS) --log $(ASAN_BUILD)/soak.log \
		--pictures tests/data/pictures --pictures tests/scenarios/pictures

run: build
	@./scripts/run.sh $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A .deb in $(BUILD), for /usr.
package: build
	cd $(BUILD) && cpack

bench: build
	$(BUILD)/bench/zalen-bench

# zalen-fit --summary beside a numpy program on one file of a million rows: time and memory.
bench-million: build
	bench/million_rows.py $(BUILD)/src/cli/zalen-fit

# The README's pictures of the windows, docs/*.png: the first-session scenario run on the offscreen
# platform with the program's own fonts, writing its screenshots into docs/.
screenshots: build
	ZALEN_SCREENSHOTS=$(CURDIR)/docs $(BUILD)/tests/scenarios/scenario_runner/zalen-scenario \
		tests/scenarios/first_session.scn

format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
