// Closing the project, Reset and the model's name.
#include <gtest/gtest.h>

#include "tests/sheet/Progetta.h"

namespace bw::test {
namespace {

}  // namespace
}  // namespace bw::test
