/*
 * Backs the core's uniform source with std::random_device and seeds the assay's noise from one
 * draw.
 */
#include "records/zv_Platform.h"

#include "records/zv_Rand.h"

#include <random>

namespace {
class SystemUniformSource : public zv_UniformSource {
public:
    uint32_t next() override { return static_cast<uint32_t>(device_()); }

private:
    std::random_device device_;
};
}  // namespace

std::unique_ptr<zv_UniformSource> zv_MakeSystemUniformSource()
{
    return std::make_unique<SystemUniformSource>();
}

void zv_SeedNoiseFrom(zv_UniformSource& source)
{
    // A negative seed makes the next deviate refill the shuffle table.
    zv_SeedNoise(zv_NoiseSeedFromDraw(source.next()));
}
