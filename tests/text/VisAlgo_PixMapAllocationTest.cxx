// Converting a core pixmap into an OCCT image whose pixels cannot be
// allocated reports the failure instead of copying into an image without
// pixels. The allocation is made to fail by limiting the address space of a
// child process.

#include <common/AddressSpaceLimit.hxx>

#include <movri/VisAlgo_PixMap.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PixMap.hxx>

#include <Image_AlienPixMap.hxx>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using namespace movri;
using namespace movri::internal;

namespace {

//! Pixmaps of 16 MB or more for every format.
constexpr std::size_t THE_SIDE = 4096;
//! Address space left to the child beyond what it uses: less than one image.
constexpr rlim_t THE_SPARE_BYTES = 4u << 20;

//! 0 when the conversion reports the allocation failure, else a code that says what happened.
int ConvertWithoutRoom (const ModelData_PixMap& thePixMap)
{
    if (!movri_test::LimitAddressSpace (THE_SPARE_BYTES)) {
        return 4;
    }
    try {
        const Handle(Image_AlienPixMap) anImage = VisAlgo_PixMap::Convert (thePixMap);
        return anImage.IsNull() ? 2 : 3;
    } catch (const Base_Exception& anError) {
        return std::strstr (anError.What(), "cannot allocate") != nullptr ? 0 : 5;
    }
}

}

TEST (PixMapAllocationTest, ImageThatCannotBeAllocatedIsReported)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators reserve more address space than this test leaves";
#endif
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const ModelData_PixelFormat aFormat : { ModelData_PF_Gray, ModelData_PF_Alpha, ModelData_PF_RGB, ModelData_PF_RGBA }) {
        const ModelData_PixMap aPixMap (THE_SIDE, THE_SIDE, aFormat);
        // Exit codes: 2 null image, 3 an image returned, 4 no limit set, 5 another failure.
        EXPECT_EXIT (std::_Exit (ConvertWithoutRoom (aPixMap)), ::testing::ExitedWithCode (0), "")
            << "format " << int (aFormat);
    }
}
