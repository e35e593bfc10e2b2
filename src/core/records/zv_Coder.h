#pragma once
// Keyed encoding of the session records. Integer fields are stored as integers, 32-bit
// float fields as 32-bit floats, strings as strings; a key that is absent decodes as 0
// (or, for a string, as absent).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

class zv_Coder {
public:
    virtual ~zv_Coder() = default;
    virtual void encodeInt(const std::string& key, int64_t value) = 0;
    virtual void encodeFloat(const std::string& key, float value) = 0;
    virtual void encodeString(const std::string& key, const std::string& value) = 0;
};

class zv_Decoder {
public:
    virtual ~zv_Decoder() = default;
    virtual int64_t decodeInt(const std::string& key) const = 0;
    virtual float decodeFloat(const std::string& key) const = 0;
    virtual std::optional<std::string> decodeString(const std::string& key) const = 0;
};

// The keyed form of one record held in memory: what a record writes and what it reads back.
class zv_KeyedValues : public zv_Coder, public zv_Decoder {
public:
    using Value = std::variant<int64_t, float, double, std::string>;

    void encodeInt(const std::string& key, int64_t value) override { values_[key] = value; }
    void encodeFloat(const std::string& key, float value) override { values_[key] = value; }
    void encodeString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void setDouble(const std::string& key, double value) { values_[key] = value; }

    int64_t decodeInt(const std::string& key) const override;
    float decodeFloat(const std::string& key) const override;
    std::optional<std::string> decodeString(const std::string& key) const override;

    const std::map<std::string, Value>& values() const { return values_; }
    std::map<std::string, Value>& values() { return values_; }

private:
    std::map<std::string, Value> values_;
};
