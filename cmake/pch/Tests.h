// Precompiled for the test programs (cmake/Velcor.cmake).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
