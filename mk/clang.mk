# The same tree built with clang, once against libstdc++ and once against
# libc++ (with GoogleTest built from its sources for it): the unit tests in
# each build, and a tour that draws the same bytes as the GCC build.
CLANG_BUILD        ?= build-clang
CLANG_LIBCXX_BUILD ?= build-clang-libcxx
GTEST_SOURCE       ?= /usr/src/googletest
CLANG_CONFIG       := -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
                      -DVELLUM_SANITIZE=ON -DVELLUM_WERROR=ON

TEST_PARTS += test-clang
.PHONY: test-clang clean-clang

test-clang: build
	@scripts/ensure-deps.sh clang test
	cmake -S . -B $(CLANG_BUILD) $(CLANG_CONFIG)
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	cd $(CLANG_BUILD) && ctest -L unit --output-on-failure -j $(JOBS)
	tests/same_tour.sh $(BUILD)/vellumorascopia $(CLANG_BUILD)/vellumorascopia
	cmake -S . -B $(CLANG_LIBCXX_BUILD) $(CLANG_CONFIG) -DCMAKE_CXX_FLAGS=-stdlib=libc++ \
	  -DVELLUM_GTEST_SOURCE=$(GTEST_SOURCE)
	cmake --build $(CLANG_LIBCXX_BUILD) -j $(JOBS)
	cd $(CLANG_LIBCXX_BUILD) && ctest -L unit --output-on-failure -j $(JOBS)
	tests/same_tour.sh $(BUILD)/vellumorascopia $(CLANG_LIBCXX_BUILD)/vellumorascopia

clean: clean-clang
clean-clang:
	rm -rf $(CLANG_BUILD) $(CLANG_LIBCXX_BUILD)
