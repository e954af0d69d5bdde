# The front door. Each target installs what is missing and builds what it needs.
#   ONLY=pattern  narrows the tests     JOBS=n  limits the parallel jobs

JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard src tools tests bench) -name '*.cpp' -o -name '*.h')
CTEST = ctest --parallel $(JOBS) $(if $(ONLY),--tests-regex '$(ONLY)')

# The web engine refuses to start its sandbox as root.
ifeq ($(shell id -u),0)
export QTWEBENGINE_DISABLE_SANDBOX = 1
endif

.PHONY: build build-bench run test sanitize screenshots bench lint format packages clean

build: build/release/build.ninja
	@cmake --build --preset release --parallel $(JOBS)

run: build
	@scripts/run

test: build
	@$(CTEST) --preset release

sanitize: build/sanitize/build.ninja
	@cmake --build --preset sanitize --parallel $(JOBS)
	@$(CTEST) --preset sanitize

screenshots: ONLY ?= Screenshots
screenshots: test
	@echo "The screenshots are in build/screenshots/"

bench: build-bench
	@build/release/bin/tavolin-bench

build-bench: build/release/build.ninja
	@cmake --build --preset release --parallel $(JOBS) --target tavolin-bench

lint: build/lint/build.ninja
	@clang-format --dry-run --Werror $(SOURCES)
	@cmake --preset lint >/dev/null
	@echo $(filter src/%.cpp tools/%.cpp,$(SOURCES)) | xargs -n 4 -P $(JOBS) scripts/tidy

format: packages
	@clang-format -i $(SOURCES)

packages:
	@scripts/install-packages

clean:
	rm -rf build

build/%/build.ninja: | packages
	@cmake --preset $*
