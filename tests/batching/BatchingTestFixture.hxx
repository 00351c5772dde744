/*
 * Sets up the bookkeeping of the batching renderer for googletest cases, with a driver that has no
 * display connection, so that nothing is drawn. SetUp builds one driver, one structure manager and
 * one host structure whose graphic structure is the shared renderer structure. MakeStructure adds
 * presentation structures whose proxies point at that renderer. A test gets a group from
 * ShadedGroup and hands it, with a matrix token and a source array, to ArrayFor for a merged
 * array. TearDown releases the objects starting with those that refer to the others.
 */
#ifndef _BatchingTestFixture_HeaderFile
#define _BatchingTestFixture_HeaderFile

#include <movri/ModelPrs_OCCOpenGlGraphicDriver.hxx>
#include <movri/ModelPrs_OCCOpenGlMatrixBuffer.hxx>
#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroup.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroupToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererStructToken.hxx>
#include <movri/ModelPrs_OCCOpenGlStructure.hxx>

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"
#include "ModelPrs_OCCOpenGlProxyGroup.hxx"

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_StructureManager.hxx>

#include <gtest/gtest.h>

#include <memory>

namespace movri {
namespace internal {
namespace test {

typedef std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken> MatrixPtr;
typedef std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>  ArrayPtr;

//! A renderer structure over a graphic driver without display connection, and
//! presentation structures whose graphic structures are proxies of it: the
//! bookkeeping of the batching renderer without drawing.
class BatchingFixture : public ::testing::Test
{
public:
    // Runs before each test, so every test starts with a renderer that holds no groups from an
    // earlier one.
    void SetUp() override
    {
        myDriver   = new ModelPrs_OCCOpenGlGraphicDriver (Handle(Aspect_DisplayConnection)(), false);
        myManager  = new Graphic3d_StructureManager (myDriver);
        myHost     = new ModelPrs_OCCOpenGlStructure (myManager);
        // The host gives up the graphic structure it has, so that the renderer structure set below
        // takes its place.
        myHost->ReleaseCStructure();
        // The renderer gets the host as a plain pointer, so myHost has to hold the host for as
        // long as the renderer is in use.
        myRenderer = new ModelPrs_OCCOpenGlRendererCStructure (myManager, myHost.get());
        myRenderer->IsMutable = 1;
        myHost->SetCStructure (myRenderer);
    }

    void TearDown() override
    {
        // The presentation structures go first: their proxies were made with a plain pointer to
        // myRenderer, which must still be there while they are destroyed.
        myStructures.clear();
        myHost.Nullify();
        myRenderer.Nullify();
        myManager.Nullify();
        myDriver.Nullify();
    }

    //! A presentation structure whose graphic structure is a new proxy.
    Handle(ModelPrs_OCCOpenGlStructure) MakeStructure (Handle(ModelPrs_OCCOpenGlProxyCStructure)& theProxy,
                                                       int theDisplayMode = 1)
    {
        Handle(ModelPrs_OCCOpenGlStructure) aStructure = new ModelPrs_OCCOpenGlStructure (myManager);
        aStructure->ReleaseCStructure();
        // theProxy is handed out besides the structure, so that a test can look at the proxy
        // directly; what it held before is replaced.
        theProxy = new ModelPrs_OCCOpenGlProxyCStructure (myManager, myRenderer.get());
        aStructure->SetCStructure (theProxy);
        theProxy->SetDisplayMode (theDisplayMode);
        // The fixture keeps a handle too, so the structure lives until TearDown even if the test
        // drops the returned one.
        myStructures.push_back (aStructure);
        return aStructure;
    }

    static Handle(Graphic3d_AspectFillArea3d) FillAspect (Quantity_NameOfColor theColor = Quantity_NOC_RED)
    {
        Handle(Graphic3d_AspectFillArea3d) anAspect = new Graphic3d_AspectFillArea3d();
        anAspect->SetInteriorStyle (Aspect_IS_SOLID);
        anAspect->SetInteriorColor (Quantity_Color (theColor));
        return anAspect;
    }

    static Handle(Graphic3d_AspectLine3d) LineAspect()
    {
        return new Graphic3d_AspectLine3d (Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0);
    }

    //! A triangle array of theNbVertices vertices (with normals) and theNbIndices indices.
    static Handle(Graphic3d_ArrayOfTriangles) Triangles (int theNbVertices, int theNbIndices)
    {
        Handle(Graphic3d_ArrayOfTriangles) anArray =
            new Graphic3d_ArrayOfTriangles (theNbVertices, theNbIndices, Graphic3d_ArrayFlags_VertexNormal);
        for (int anIter = 0; anIter < theNbVertices; ++anIter) {
            // No two vertices coincide: x is the loop counter and y cycles through 0, 1 and 2, so
            // the fifth vertex is (4, 1, 0).
            anArray->AddVertex (gp_Pnt (anIter, anIter % 3, 0.0), gp_Dir (0.0, 0.0, 1.0));
        }
        for (int anIter = 0; anIter < theNbIndices; ++anIter) {
            // Indices count from one and wrap around: Triangles (4, 6) adds 1, 2, 3, 4, 1, 2. With
            // indices asked for, theNbVertices must not be zero, since it is the divisor here.
            anArray->AddEdge (1 + anIter % theNbVertices);
        }
        return anArray;
    }

    //! A new renderer group of kind 1 with a red fill aspect.
    Handle(ModelPrs_OCCOpenGlRendererGroup) ShadedGroup()
    {
        ModelPrs_OCCOpenGlRendererGroupKey aKey;
        aKey.Kind   = 1;
        // Each call makes a new aspect object, so the keys of two calls hold different handles
        // with equal settings.
        aKey.Aspect = FillAspect();
        return myRenderer->FindOrCreateGroup (aKey);
    }

    //! A merged array of the group for triangle sources like theSource.
    ModelPrs_OCCOpenGlPrimitiveArray* ArrayFor (const Handle(ModelPrs_OCCOpenGlRendererGroup)& theGroup,
                                                const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& theMatrix,
                                                const Handle(Graphic3d_ArrayOfPrimitives)& theSource)
    {
        // The source supplies both its buffers and its counts; for a triangle array EdgeNumber is
        // the number of indices, which is 6 for Triangles (4, 6).
        return theGroup->AddArray (theGroup->Aspects(), theMatrix->Buffer(), Graphic3d_TOPA_TRIANGLES,
                                   theSource->Indices(), theSource->Attributes(),
                                   theSource->EdgeNumber(), theSource->VertexNumber());
    }

    Handle(ModelPrs_OCCOpenGlGraphicDriver)          myDriver;
    Handle(Graphic3d_StructureManager)               myManager;
    Handle(ModelPrs_OCCOpenGlStructure)              myHost;
    Handle(ModelPrs_OCCOpenGlRendererCStructure)     myRenderer;
    std::vector<Handle(ModelPrs_OCCOpenGlStructure)> myStructures;
};

}
}
}

#endif
