#include "classes/Component.h"

#include <gtest/gtest.h>

#include "classes/Properties.h"

using namespace vcl;

TEST(Component, Placeholder) { TComponent c(nullptr); EXPECT_EQ(c.ClassName(), "TComponent"); }
