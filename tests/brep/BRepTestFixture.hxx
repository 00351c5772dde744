/*
 * Gives viewer-based tests a place to display objects and a way to inspect the result without
 * drawing. A test derived from the fixture displays an object in its context, fetches the
 * structure computed for a display mode and passes it to the counting function, which walks the
 * OpenGL groups and sorts their arrays by draw mode. Small factories supply a meshed box and a
 * plain colour as input. The log capture is independent of the viewer: it swaps the global
 * logger's sink for its own lifetime and keeps the records for comparison.
 */
#ifndef _BRepTestFixture_HeaderFile
#define _BRepTestFixture_HeaderFile

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerSink.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_Structure.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace brep_test {

//! A viewer, a context and a view over a graphic driver without display
//! connection: presentations and selections compute, nothing is drawn.
class ViewerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Created by the first test that gets here and then shared by the later ones in the
        // process. The false argument skips the OpenGL context initialization, which is why a null
        // display connection is enough.
        static Handle(OpenGl_GraphicDriver) THE_DRIVER = new OpenGl_GraphicDriver (Handle(Aspect_DisplayConnection)(), false);
        myViewer = new V3d_Viewer (THE_DRIVER);
        myViewer->SetDefaultLights();
        myViewer->SetLightOn();
        myContext = new AIS_InteractiveContext (myViewer);
        myView = myViewer->CreateView();
    }

    void TearDown() override
    {
        // Empties the context before its view goes; Standard_False leaves out the viewer update.
        myContext->RemoveAll (Standard_False);
        myView->Remove();
    }

    Handle(V3d_Viewer)             myViewer;
    Handle(AIS_InteractiveContext) myContext;
    Handle(V3d_View)               myView;
};

//! Primitive arrays found in the groups of a structure, by kind.
struct PrimitiveCounts
{
    int Triangles = 0;      //!< triangle arrays
    int TriangleEdges = 0;  //!< indices (or vertices) of all triangle arrays
    int Lines = 0;          //!< segment and polyline arrays
    int Points = 0;         //!< point arrays
    // Also counts groups that hold no primitive array, so zero means that the structure has no
    // group at all.
    int Groups = 0;
};

inline PrimitiveCounts CountPrimitives (const Handle(Graphic3d_Structure)& theStructure)
{
    PrimitiveCounts aCounts;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (theStructure->Groups()); aGroupIt.More(); aGroupIt.Next()) {
        ++aCounts.Groups;
        // The element list is reachable only through the OpenGL class. A group of another class
        // still counts as a group but adds no arrays.
        const OpenGl_Group* aGroup = dynamic_cast<const OpenGl_Group*> (aGroupIt.Value().get());
        if (!aGroup) {
            continue;
        }
        // The elements form a linked list that also holds other kinds, such as aspects; these fail
        // the cast below and are skipped.
        for (const OpenGl_ElementNode* aNode = aGroup->FirstNode(); aNode; aNode = aNode->next) {
            const OpenGl_PrimitiveArray* anArray = dynamic_cast<const OpenGl_PrimitiveArray*> (aNode->elem);
            if (!anArray) {
                continue;
            }
            switch (anArray->DrawMode()) {
            case 4: // GL_TRIANGLES
                ++aCounts.Triangles;
                // An indexed array adds its indices, an unindexed one its vertices, so a triangle
                // adds 3 either way: 12 triangles give 36.
                aCounts.TriangleEdges += !anArray->Indices().IsNull() ? anArray->Indices()->NbElements
                                                                      : anArray->Attributes()->NbElements;
                break;
            case 1: // GL_LINES
            case 3: // GL_LINE_STRIP
                ++aCounts.Lines;
                break;
            case 0: // GL_POINTS
                ++aCounts.Points;
                break;
            default:
                break;
            }
        }
    }
    return aCounts;
}

inline TopoDS_Shape MeshedBox (double theX = 10., double theY = 20., double theZ = 30.)
{
    // The mesher stores the triangulation in the faces of the shape, so it outlives the local
    // mesher and is there when the returned box is shaded.
    TopoDS_Shape aBox = BRepPrimAPI_MakeBox (theX, theY, theZ).Shape();
    BRepMesh_IncrementalMesh aMesher (aBox, 0.5);
    return aBox;
}

inline movri::ModelData_Appearance ColorAppearance (float theR, float theG, float theB, float theA = 1.f)
{
    return movri::ModelData_Appearance (movri::ModelData_Color (theR, theG, theB, theA));
}

//! Collects log records while installed.
class LogCapture
{
public:
    // Reads the old level before the body sets it to 0; the destructor needs that value.
    LogCapture() : mySink (std::make_shared<Sink>()), myOldLevel (movri::Base_Logger::GlobalInstance().Level())
    {
        movri::Base_Logger::GlobalInstance().SetSink (mySink);
        movri::Base_Logger::GlobalInstance().SetLevel (0);
    }
    ~LogCapture()
    {
        // The level is restored, but the sink becomes null instead of the one installed before, so
        // captures should not be nested.
        movri::Base_Logger::GlobalInstance().SetSink (nullptr);
        movri::Base_Logger::GlobalInstance().SetLevel (myOldLevel);
    }

    // Returns a copy made under the lock, so the caller can iterate while further records are
    // being written.
    std::vector<std::pair<int, std::string> > Records() const
    {
        std::lock_guard<std::mutex> aLock (mySink->Mutex);
        return mySink->Records;
    }

    // Needs the exact level and the whole text; a part of a message does not match.
    bool Has (int theLevel, const std::string& theText) const
    {
        for (const auto& aRecord : Records()) {
            if (aRecord.first == theLevel && aRecord.second == theText) {
                return true;
            }
        }
        return false;
    }

private:
    struct Sink : public movri::Base_LoggerSink
    {
        void Write (int theLevel, const movri::Base_UTF16String& theText, const movri::Base_LoggerLocationInfo&) override
        {
            std::lock_guard<std::mutex> aLock (Mutex);
            Records.emplace_back (theLevel, theText.ToUTF8());
        }
        mutable std::mutex Mutex;
        std::vector<std::pair<int, std::string> > Records;
    };

    std::shared_ptr<Sink> mySink;
    int myOldLevel;
};

}

#endif
