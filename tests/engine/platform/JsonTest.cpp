/*
 * Checks how JSON text is written, parsed and read into plain C++ types. Values go through Dump
 * and Parse and must come back unchanged, while broken text must give an empty result and an error
 * message. The typed reads at the end share one parsed record and take a fallback, which they
 * return when a member is missing or does not fit the type asked for.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

namespace json = engine::json;
using json::Json;

TEST(JsonTest, FloatsAreWrittenInTheirShortestFormAndReadBackExactly) {
    const struct {
        float value;
        const char* text;
    } rows[] = {
        {0.1f, "0.1"},   {1e-7f, "1e-07"},         {3.4e38f, "3.4e+38"}, {16777216.f, "16777216.0"},
        {-0.0f, "-0.0"}, {1.0f / 3, "0.33333334"}, {-2.5f, "-2.5"},      {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Json object{{"v", json::FromFloat(row.value)}};
        const std::string text = json::Dump(object, -1);
        EXPECT_EQ(text, std::string("{\"v\":") + row.text + "}");
        std::optional<Json> back = json::Parse(text);
        ASSERT_TRUE(back);
        // The fallback 99 is not in the table, so a read that fails cannot pass for a right one.
        const float read = json::ReadFloat(*back, "v", 99.0f);
        // The bytes are compared because 0.0 == -0.0 is true, and a lost sign in the -0.0 row
        // would go unseen.
        EXPECT_EQ(std::memcmp(&read, &row.value, sizeof read), 0) << read;
    }
}

TEST(JsonTest, LargeIntegersStayExact) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: a detour through double would give
    // ...992.
    const int64_t values[] = {9'007'199'254'740'993, -9'007'199'254'740'993, INT64_MAX, INT64_MIN};
    for (int64_t v : values) {
        SCOPED_TRACE(v);
        std::optional<Json> back = json::Parse(json::Dump(Json{{"n", v}}));
        ASSERT_TRUE(back);
        EXPECT_EQ(json::ReadInt64(*back, "n", 0), v);
        EXPECT_EQ(json::Dump((*back)["n"]), std::to_string(v));
    }
}

TEST(JsonTest, DumpIndentsByFourKeepsMemberOrderAndReplacesBrokenUtf8) {
    Json object;
    object["zeta"] = 1;
    object["alpha"] = Json::array({true, nullptr});
    // The literal is split because a hex escape takes in all hex digits that follow, and b is one
    // of them.
    object["name"] = std::string("a\xFF" "b");
    EXPECT_EQ(json::Dump(object),
              "{\n    \"zeta\": 1,\n    \"alpha\": [\n        true,\n        null\n    ],\n"
              "    \"name\": \"a\xEF\xBF\xBD"
              "b\"\n}");
}

TEST(JsonTest, BadTextIsReportedWithoutThrowing) {
    const std::string tooDeep = std::string(60000, '[') + std::string(60000, ']');
    const std::string deepInStrings = "[\"" + std::string(60000, '[') + "\"]";
    // An out-of-range number alone is accepted as null, but here the trailing comma still has to
    // make the whole text fail.
    const std::string overflowInBadText = "[1e99999, ]";
    const std::string rejected[] = {"", "{", "[1,]", "{\"a\" 1}", "\"\xFF\"", "nul", "{} extra", "01", tooDeep,
                                    overflowInBadText};
    for (const std::string& text : rejected) {
        SCOPED_TRACE(text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(json::Parse(text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(json::Parse(" {\"a\": [1, 2.5, \"x\"]} \n").has_value());
    // Nesting to the limit is fine; brackets inside strings are only text.
    const int limit = json::kMaxParseDepth;
    // The limit itself is included: kMaxParseDepth opening brackets, closed again, must still
    // parse.
    EXPECT_TRUE(json::Parse(std::string(size_t(limit), '[') + std::string(size_t(limit), ']')).has_value());
    EXPECT_TRUE(json::Parse(deepInStrings).has_value());
}

// A number too large for a double spoils only its own value: it reads as null.
TEST(JsonTest, ANumberOutOfRangeReadsAsNull) {
    std::optional<Json> j = json::Parse(R"({"a": 1e99999, "b": [-1e400, 2], "c": "1e99999", "d": 7})");
    ASSERT_TRUE(j.has_value());
    EXPECT_TRUE((*j)["a"].is_null());
    EXPECT_TRUE((*j)["b"][0].is_null());
    EXPECT_EQ((*j)["b"][1], 2);
    EXPECT_EQ((*j)["c"], "1e99999");
    EXPECT_EQ(json::ReadInt(*j, "d", 0), 7);
    // The overflowed member is present but null, so the typed read gives the fallback 42.
    EXPECT_EQ(json::ReadInt(*j, "a", 42), 42);
}

// Shared by the two read tests below. Some values sit on the edges of the integer types:
// unsignedMax is 2^64 - 1, int64Min is -2^63 and just fits, and twoTo63 is one above the largest
// int64.
const Json kRecord = *json::Parse(R"({
    "int": 5, "negative": -3, "fraction": 2.5, "whole": 7.0, "bigWhole": 3e9, "big": 3000000000,
    "unsignedMax": 18446744073709551615, "huge": 1e300, "text": "12", "flag": true, "nothing": null,
    "list": [1], "object": {"int": 1}, "int64Min": -9223372036854775808.0, "twoTo63": 9223372036854775808.0
})");

TEST(JsonTest, IntegerReadsKeepTheFallbackForMissingNullMistypedAndOutOfRange) {
    // The fallback is -1 in both columns. A fraction-free 7.0 counts as an integer and 2.5 does
    // not; 3e9 is above the int32 maximum of 2147483647, so it reads as -1 there and as 3000000000
    // in 64 bits.
    const struct {
        const char* key;
        int32_t int32;
        int64_t int64;
    } rows[] = {
        {"int", 5, 5},
        {"negative", -3, -3},
        {"whole", 7, 7},
        {"missing", -1, -1},
        {"nothing", -1, -1},
        {"fraction", -1, -1},
        {"text", -1, -1},
        {"flag", -1, -1},
        {"list", -1, -1},
        {"object", -1, -1},
        {"big", -1, 3'000'000'000},
        {"bigWhole", -1, 3'000'000'000},
        {"unsignedMax", -1, -1},
        {"huge", -1, -1},
        {"int64Min", -1, INT64_MIN},
        {"twoTo63", -1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(json::ReadInt(kRecord, row.key, -1), row.int32);
        EXPECT_EQ(json::ReadInt64(kRecord, row.key, -1), row.int64);
    }
    // A value that is no object has no members, so an array or a bare number gives the fallback
    // too.
    EXPECT_EQ(json::ReadInt(Json::array({5}), "int", -1), -1);
    EXPECT_EQ(json::ReadInt(Json(5), "int", -1), -1);
}

TEST(JsonTest, OtherReadsKeepTheFallbackForMismatchedValues) {
    EXPECT_EQ(json::ReadFloat(kRecord, "fraction", -1), 2.5f);
    EXPECT_EQ(json::ReadFloat(kRecord, "int", -1), 5.0f);
    // 1e300 is a valid double but far above the float maximum of about 3.4e38, so the float read
    // falls back where the double read below succeeds.
    EXPECT_EQ(json::ReadFloat(kRecord, "huge", -1), -1.0f);
    EXPECT_EQ(json::ReadFloat(kRecord, "text", -1), -1.0f);
    EXPECT_EQ(json::ReadFloat(kRecord, "nothing", -1), -1.0f);
    EXPECT_EQ(json::ReadDouble(kRecord, "huge", -1), 1e300);
    EXPECT_EQ(json::ReadDouble(kRecord, "flag", -1), -1.0);

    EXPECT_EQ(json::ReadString(kRecord, "text", "fallback"), "12");
    EXPECT_EQ(json::ReadString(kRecord, "int", "fallback"), "fallback");
    EXPECT_EQ(json::ReadString(kRecord, "nothing", "fallback"), "fallback");

    EXPECT_TRUE(json::ReadBool(kRecord, "flag", false));
    EXPECT_FALSE(json::ReadBool(kRecord, "int", false));
    EXPECT_TRUE(json::ReadBool(kRecord, "missing", true));

    int32_t element = -1;
    EXPECT_TRUE(json::TryGet(kRecord["list"][0], element));
    EXPECT_EQ(element, 1);
    // A failed TryGet leaves its output alone: the element keeps the 1 from the call before.
    EXPECT_FALSE(json::TryGet(kRecord["fraction"], element));
    EXPECT_EQ(element, 1);
}

}  // namespace
