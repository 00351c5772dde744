/*
 * Gives each test a fresh directory before its body runs, builds paths inside it, and deletes it
 * with its contents afterwards.
 */
#ifndef _RenderTestFolder_HeaderFile
#define _RenderTestFolder_HeaderFile

#include <BRepTools.hxx>
#include <TopoDS_Shape.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

//! A private folder for the files of one test, removed afterwards.
class RenderTestFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string aTemplate = (std::filesystem::temp_directory_path() / "movri_render_XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so myDir is taken from the string only
        // afterwards.
        ASSERT_NE (nullptr, ::mkdtemp (&aTemplate[0]));
        myDir = aTemplate;
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing.
        std::error_code anError;
        std::filesystem::remove_all (myDir, anError);
    }

    // An absolute theName would replace myDir.
    std::string Path (const std::string& theName) const { return (myDir / theName).string(); }

    std::string Write (const std::string& theName, const std::string& theText) const
    {
        // The temporary stream closes at the semicolon, so the text is flushed before the path is
        // returned.
        std::ofstream (Path (theName), std::ios::binary) << theText;
        return Path (theName);
    }

    std::string WriteBRep (const std::string& theName, const TopoDS_Shape& theShape) const
    {
        BRepTools::Write (theShape, Path (theName).c_str());
        return Path (theName);
    }

    std::filesystem::path myDir;
};

#endif
