// Parsing without exceptions and the typed field readers' results and error texts.
#include "engine/json/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Failed parses come back as a result that holds an error; an exception appears only when the
// caller takes the value without checking.
TEST(Json, ParseReportsLineAndColumnInsteadOfThrowing) {
    auto good = ParseJson(R"({"b": 1, "a": [true, "x"]})");
    ASSERT_TRUE(good.Ok());
    EXPECT_EQ(DumpJson(good.Value()), R"({"b":1,"a":[true,"x"]})");  // key order kept

    // Ways to be malformed: no text, an unclosed object, a missing value, a trailing comma, text
    // after the document, and a byte that UTF-8 does not allow.
    for (const char* bad : {"", "{", "{\"a\": }", "[1, 2,]", "{\"a\": 1} trailing", "\xFF"}) {
        auto r = ParseJson(bad);
        ASSERT_FALSE(r.Ok()) << bad;
        EXPECT_NE(r.Error().message.find("line"), std::string::npos) << r.Error().message;
        // The JSON library begins its own messages with this tag; the reported text must not pass
        // it on.
        EXPECT_EQ(r.Error().message.find("[json.exception"), std::string::npos) << r.Error().message;
        // Taking the value of a failed result is a caller's mistake and does throw.
        EXPECT_THROW((void)r.Value(), EngineError);
    }
    // The stray question mark stands on the third line, so the position must count line breaks and
    // not just characters.
    auto multi = ParseJson("{\n  \"a\": 1,\n  \"b\": ?\n}");
    EXPECT_NE(multi.Error().message.find("line 3"), std::string::npos) << multi.Error().message;
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    // The byte 0xFF cannot occur in valid UTF-8. The library's default dump throws on such text,
    // so the wrapper has to choose replacement.
    Json j = {{"name", std::string("bad \xFF byte")}};
    EXPECT_NO_THROW((void)DumpJson(j));
}

// One object serves both halves: first the reads that succeed or fall back to a default, then the
// reads that must fail with an exact message.
TEST(Json, FieldReadersGiveValuesDefaultsAndNamedErrors) {
    // Some values sit at a boundary: big is above 2147483647, the largest 32-bit int, but fits in
    // 64 bits, and huge fits in a double but not in a float.
    const Json o = ParseJson(R"({
        "count": 5, "big": 3000000000, "neg": -7, "ratio": 1.5, "whole": 2.0, "on": true,
        "name": "Hoe", "tags": ["Tool", "Finger"], "mixed": ["a", 1], "nums": [1, 2], "none": null,
        "nested": {"x": 1}, "huge": 1e300
    })")
                       .Value();

    EXPECT_EQ(ReadInt(o, "count").Value(), 5);
    EXPECT_EQ(ReadInt(o, "neg").Value(), -7);
    EXPECT_EQ(ReadInt(o, "absent", 9).Value(), 9);
    EXPECT_EQ(ReadInt(o, "none", 9).Value(), 9);  // null reads as absent where a default exists
    EXPECT_EQ(ReadInt64(o, "big").Value(), 3000000000LL);
    EXPECT_FLOAT_EQ(ReadFloat(o, "ratio").Value(), 1.5f);
    EXPECT_FLOAT_EQ(ReadFloat(o, "count").Value(), 5.0f);  // an integer is a number too
    EXPECT_DOUBLE_EQ(ReadDouble(o, "absent", 0.25).Value(), 0.25);
    EXPECT_TRUE(ReadBool(o, "on").Value());
    EXPECT_EQ(ReadString(o, "name").Value(), "Hoe");
    EXPECT_EQ(ReadString(o, "absent", "dflt").Value(), "dflt");
    EXPECT_EQ(ReadStringList(o, "tags").Value(), (std::vector<std::string>{"Tool", "Finger"}));
    // An absent list reads as empty instead of failing, unlike ReadInt without a default.
    EXPECT_TRUE(ReadStringList(o, "absent").Value().empty());
    EXPECT_EQ(ReadIntList(o, "nums").Value(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(ReadObject(o, "nested").Value().at("x"), 1);
    EXPECT_TRUE(ReadArray(o, "absent").Value().is_array());

    struct Case {
        // Held by value, because each result in the table is a temporary that is gone once its row
        // is built.
        JsonError error;
        const char* message;
    };
    // Most rows pair a present value with the wrong reader. The first row also gives a default,
    // which must not hide the wrong type: defaults stand in for absent or null fields only. For
    // null without a default, the message is about the type, not about a missing field.
    const Case cases[] = {
        {ReadInt(o, "name", 0).Error(), "expected int for field name"},
        {ReadInt(o, "ratio").Error(), "expected int for field ratio"},
        {ReadInt(o, "whole").Error(), "expected int for field whole"},  // 2.0 is not written as an int
        {ReadInt(o, "on").Error(), "expected int for field on"},
        {ReadInt(o, "big").Error(), "value out of int range for field big"},
        {ReadInt(o, "absent").Error(), "missing field absent"},
        {ReadInt(o, "none").Error(), "expected int for field none"},
        {ReadFloat(o, "name").Error(), "expected number for field name"},
        {ReadFloat(o, "huge").Error(), "value out of number range for field huge"},  // no float holds it
        {ReadBool(o, "count", false).Error(), "expected bool for field count"},
        {ReadString(o, "count", "").Error(), "expected string for field count"},
        {ReadStringList(o, "mixed").Error(), "expected list of strings for field mixed"},
        {ReadStringList(o, "name").Error(), "expected list of strings for field name"},
        {ReadIntList(o, "tags").Error(), "expected list of ints for field tags"},
        {ReadObject(o, "tags").Error(), "expected object for field tags"},
        {ReadArray(o, "nested").Error(), "expected array for field nested"},
        {ReadInt(Json::array(), "count").Error(), "expected an object"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.message, c.message);
    // The field name is also kept apart from the message, so a caller can use it without taking
    // the text to pieces.
    EXPECT_EQ(ReadInt(o, "name").Error().field, "name");
}

}  // namespace
}  // namespace engine
