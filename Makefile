# Entry points: `make run` sets up, builds and opens the bundled sample in
# the viewer; `make test` sets up, builds and runs every test.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

SAMPLE ?= samples/google-account/Manifest/Manifest.xml
TAKEOUT_SAMPLE ?= samples/google-takeout
OUT ?= out
BENCH_DIR ?= build-release
OUTPUTS = $(OUT)/profile.xlsx $(OUT)/profile.tsv $(OUT)/profile.html $(OUT)/profile.pdf
TAKEOUT_OUTPUTS = $(OUT)/takeout.xlsx $(OUT)/takeout.tsv $(OUT)/takeout.html $(OUT)/takeout.pdf

.PHONY: all setup configure build run report-picture check-case check-layers test test-sanitize fuzz bench check-interop package check-package clean

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

# Builds only what it runs: the viewer, which brings the module it loads and
# the journal plug-in beside it; the tests and benchmarks are left to
# `make build` and `make test`. Then a window where there is a display;
# otherwise the exports and a screenshot of the view, written offscreen into
# $(OUT)/, first of the sample download, then of the sample Takeout export
# (takeout.*), and their paths: the only lines on standard output, as the
# build's progress goes to standard error.
run: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target userinfo-viewer >&2
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/userinfo-viewer $(SAMPLE); \
	else \
	  mkdir -p $(OUT) && \
	  $(BUILD_DIR)/userinfo-viewer $(foreach f,$(OUTPUTS),--export $(f)) --screenshot $(OUT)/view.png $(SAMPLE) && \
	  printf '%s\n' $(OUTPUTS) $(OUT)/view.png && \
	  $(BUILD_DIR)/userinfo-viewer $(foreach f,$(TAKEOUT_OUTPUTS),--export $(f)) \
	    --screenshot $(OUT)/takeout-view.png $(TAKEOUT_SAMPLE) && \
	  printf '%s\n' $(TAKEOUT_OUTPUTS) $(OUT)/takeout-view.png; \
	fi

# The README's picture of a report's first page, docs/report-header.png: the
# PDF report of a copy of the sample in a temporary folder, so that the paths
# it shows are not those of the working copy, with the case details of
# REPORT_CASE; its first page at 60 dpi.
REPORT_CASE ?= --case 2026-0042 --examiner "A. Examiner" --agency "Example Police" --exhibit "EX-7" --time-zone Europe/Berlin

report-picture: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target userinfo-viewer >&2
	@mkdir -p $(OUT) docs
	@copy=$$(mktemp -d) && cp -r samples/google-account "$$copy/" && \
	  QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/userinfo-viewer $(REPORT_CASE) --export $(OUT)/report.pdf \
	    "$$copy/google-account/Manifest/Manifest.xml" >&2; \
	  status=$$?; rm -rf "$$copy"; exit $$status
	@pdftoppm -png -r 60 -f 1 -l 1 -singlefile $(OUT)/report.pdf docs/report-header
	@echo docs/report-header.png

# In CI (CI set and not "false" or "0") the tests are followed by the
# sanitizer builds, a minute of each fuzzer and the check of the Debian
# package. There every build, the tests' own first, is removed once its
# checks have passed, so that no two are on disk at once; a failed one stays.
ifneq ($(filter-out false 0,$(CI)),)
CI_CHECKS = test-sanitize fuzz check-package
DROP_PASSED_BUILDS = yes
endif
drop-passed = $(if $(DROP_PASSED_BUILDS),rm -rf $(1),true)

# Checks the CASE/UCO bundles FILE (one or more JSON-LD files, such as the
# viewer's --export bundle.jsonld) against the CASE ontology: conforming only
# with no result at all. `scripts/check-case --help` tells more.
check-case: setup
	@scripts/check-case $(FILE)

# Each top-level folder includes and links only its own layer and those
# below it; scripts/check-layers holds their order.
check-layers: setup
	@scripts/check-layers

# The layer check comes first, so that a folder reaching up stops the run
# before anything is built.
test: check-layers
	@$(MAKE) build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)
	@$(call drop-passed,$(BUILD_DIR))
	@for check in $(CI_CHECKS); do $(MAKE) $$check FUZZ_SECONDS=60 || exit 1; done

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# threaded ones under ThreadSanitizer, each in a build of its own. A report
# fails the run, also while the build lists the tests of a program;
# tests/sanitizers holds the suppressions and why; ThreadSanitizer also
# leaves alone what happens inside Qt, which is not built for it.
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
SANITIZERS = $(CURDIR)/tests/sanitizers
ASAN_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(SANITIZERS)/lsan.supp:print_suppressions=0
TSAN_ENV = TSAN_OPTIONS=halt_on_error=1:abort_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$(SANITIZERS)/tsan.supp
THREADED_SUITES = logging_tests profile_tests common_tests framework_tests module_tests journal_tests \
	plugin_object_tests plugin_log_stress_tests viewer_command_line_tests ledger_tests
THREADED_TESTS = ^($(subst $(eval) ,|,$(THREADED_SUITES)))\.

test-sanitize: setup
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DUSERINFO_SANITIZE=address,undefined >/dev/null
	@$(ASAN_ENV) cmake --build $(ASAN_DIR) --parallel $(JOBS)
	@$(ASAN_ENV) ctest --test-dir $(ASAN_DIR) --output-on-failure --parallel $(JOBS)
	@$(call drop-passed,$(ASAN_DIR))
	@cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DUSERINFO_SANITIZE=thread >/dev/null
	@$(TSAN_ENV) cmake --build $(TSAN_DIR) --parallel $(JOBS) --target $(THREADED_SUITES)
	@$(TSAN_ENV) ctest --test-dir $(TSAN_DIR) --output-on-failure --parallel $(JOBS) -R '$(THREADED_TESTS)'
	@$(call drop-passed,$(TSAN_DIR))

# The benchmark table, from a release build of its own.
bench: setup
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_DIR) --parallel $(JOBS) --target benchmarks
	@bench/run $(BENCH_DIR)

# Our files read by programs we did not write; installs them when missing.
check-interop: build
	@scripts/setup interop
	@scripts/check-interop $(BUILD_DIR)/userinfo-viewer $(SAMPLE)

# The libFuzzer targets, from a clang build of their own: each runs for
# FUZZ_SECONDS from its seeds in tests/fuzz/corpus/ and adds what it finds to
# a working corpus in $(FUZZ_DIR), so the seeds stay as they are.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS = fuzz_manifest fuzz_profile fuzz_crypt_log fuzz_number_link fuzz_xml_depth fuzz_archive \
  fuzz_json fuzz_takeout_profile

fuzz:
	@scripts/setup fuzz
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUSERINFO_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) --parallel $(JOBS) --target $(FUZZERS)
	@for f in $(FUZZERS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$f $(FUZZ_DIR)/artifacts && \
	  echo "fuzz: $$f for $(FUZZ_SECONDS) s" && \
	  $(FUZZ_DIR)/tests/fuzz/$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_DIR)/artifacts/$$f- \
	    $(FUZZ_DIR)/corpus/$$f tests/fuzz/corpus/$$f || exit 1; \
	done
	@$(call drop-passed,$(FUZZ_DIR))

# The Debian package of the viewer, $(PACKAGE_DIR)/userinfo-viewer_<version>_amd64.deb,
# from a release build of its own that builds only what the package holds
# (CPack's install step would otherwise build every test first).
PACKAGE_DIR ?= build-package

package:
	@scripts/setup package
	@cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
	@cmake --build $(PACKAGE_DIR) --parallel $(JOBS) --target package_contents
	@rm -f $(PACKAGE_DIR)/*.deb
	@cd $(PACKAGE_DIR) && cpack >cpack.log || { cat cpack.log >&2; exit 1; }
	@ls $(PACKAGE_DIR)/*.deb

# Installs the package (as root, through sudo when not root), runs what it
# installed, purges it and checks that nothing of it is left.
check-package: package
	@scripts/check-package $(PACKAGE_DIR)/*.deb
	@$(call drop-passed,$(PACKAGE_DIR))

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(ASAN_DIR) $(TSAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR)
