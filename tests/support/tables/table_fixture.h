// Shared set-up of the table tests: an in-memory byte source and table files built from rows.
#pragma once

#include "game/tables/loader/table_resources.h"
#include "game/tables/serialization/serializer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vessa::Test {

// MakeTableFile scrambles with this key by default and TableFixture installs the same one, so the
// two must stay equal for default files to read back.
inline constexpr const char* kTestKey = "Qw3rtY7uIo";

// Serves table files from a map that a test fills; an unknown address comes back as an error text,
// not as an exception.
class MemoryByteSource : public Pellam::Table::IByteSource {
public:
    // The transparent comparison lets Read look up a string_view without building a string first.
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> files;

    Pellam::Table::ByteSourceResult Read(std::string_view address) override
    {
        const auto found = files.find(address);
        if (found == files.end()) {
            return {std::nullopt, "no asset at address " + std::string(address)};
        }
        return {found->second, {}};
    }
};

// A table file of these rows: the row list, scrambled with the key.
template <class TRow>
std::vector<std::uint8_t> MakeTableFile(const std::vector<TRow>& rows, std::string_view key = kTestKey)
{
    Kavro::List<TRow> list;
    list.assign(rows.begin(), rows.end());
    auto result = Kavro::Serialization::IO::Serializer::Serialize(list, false, true, key);
    EXPECT_TRUE(result.Ok()) << result.error;
    return result.bytes;
}

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = std::make_shared<MemoryByteSource>();
        Pellam::Table::TableResources::SetByteSource(source);
        Pellam::Table::TableResources::SetTableKey(kTestKey);
        // The sink captures this fixture, so it must be removed before the fixture goes away.
        Pellam::Table::TableResources::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override
    {
        // The source, key and sink are static settings that would otherwise carry over into the
        // next test.
        Pellam::Table::TableResources::SetByteSource(nullptr);
        Pellam::Table::TableResources::ClearTableKey();
        Pellam::Table::TableResources::SetLogSink(nullptr);
    }

    // Shared with TableResources, so files a test adds after SetUp are seen by later reads.
    std::shared_ptr<MemoryByteSource> source;
    std::vector<std::string> log;
};

} // namespace Vessa::Test
