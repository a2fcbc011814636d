# Fuzzing as part of "make test"; "make bench" measures speed and is never
# part of the tests.

TEST_PARTS += test-fuzz

FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 50
FUZZ_CXX     ?= clang++
# A hang fails the run: no single input may take this long.
FUZZ_TIMEOUT ?= 10
FUZZ_FLAGS   := -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
                -fno-omit-frame-pointer -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Werror -I.

# The menu loop is built with the test console.
FUZZ_LOOP_SOURCES   := fuzz/menu_loop_fuzz.cpp shell/menu.cpp shell/menu_entries.cpp shell/menu_loop.cpp \
                       console/console_colors.cpp tests/fake_platform.cpp $(sort $(wildcard pictures/*.cpp))
FUZZ_OUTPUT_SOURCES := fuzz/text_output_fuzz.cpp console/posix/terminal_text.cpp console/posix/fd_streams.cpp
FUZZ_TARGETS        := $(FUZZ_BUILD)/text_output_fuzz $(FUZZ_BUILD)/menu_loop_fuzz
# A terminal in a multibyte encoding other than UTF-8, for the conversion
# through the C library.
FUZZ_LOCALES        := $(FUZZ_BUILD)/locale/zh_TW.BIG5

.PHONY: test-fuzz fuzz-build bench clean-fuzz

$(FUZZ_BUILD)/obj/%.o: %.cpp
	@mkdir -p $(dir $@)
	$(FUZZ_CXX) $(FUZZ_FLAGS) -MMD -MP -c $< -o $@

-include $(wildcard $(FUZZ_BUILD)/obj/*/*.d)

$(FUZZ_BUILD)/menu_loop_fuzz: $(FUZZ_LOOP_SOURCES:%.cpp=$(FUZZ_BUILD)/obj/%.o)
	$(FUZZ_CXX) $(FUZZ_FLAGS) $^ -o $@

$(FUZZ_BUILD)/text_output_fuzz: $(FUZZ_OUTPUT_SOURCES:%.cpp=$(FUZZ_BUILD)/obj/%.o)
	$(FUZZ_CXX) $(FUZZ_FLAGS) $^ -o $@

$(FUZZ_BUILD)/locale/zh_TW.BIG5:
	@mkdir -p $(dir $@)
	localedef -i zh_TW -f BIG5 $@

fuzz-build:
	@scripts/ensure-deps.sh fuzz
	$(MAKE) $(FUZZ_TARGETS) $(FUZZ_LOCALES)

test-fuzz: fuzz-build
	LOCPATH=$(FUZZ_BUILD)/locale LSAN_OPTIONS=suppressions=fuzz/lsan.supp scripts/run-fuzz.sh $(FUZZ_BUILD)/text_output_fuzz fuzz/corpus/text_output $(FUZZ_SECONDS) $(FUZZ_TIMEOUT) -max_len=12000
	scripts/run-fuzz.sh $(FUZZ_BUILD)/menu_loop_fuzz fuzz/corpus/menu_loop $(FUZZ_SECONDS) $(FUZZ_TIMEOUT) -max_len=4096

bench: build
	@scripts/ensure-deps.sh bench
	bench/bench.py $(BUILD)/vellumorascopia

clean: clean-fuzz
clean-fuzz:
	rm -rf $(FUZZ_BUILD)
