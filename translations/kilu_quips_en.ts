<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Quips</name>
    <message>
        <source>ん．．．</source>
        <translation>Hmm...</translation>
    </message>
    <message>
        <source>おっとどっこい</source>
        <translation>Whoa there, not so fast!</translation>
    </message>
    <message>
        <source>早くするんだ！！</source>
        <translation>Hurry it up!!</translation>
    </message>
    <message>
        <source>間違ってるんじゃない？</source>
        <translation>Are you sure about that?</translation>
    </message>
    <message>
        <source>神は我を見捨てた．．．</source>
        <translation>God has forsaken me...</translation>
    </message>
    <message>
        <source>ち・ちがうーぅ！</source>
        <translation>N-no, that&apos;s all wrooong!</translation>
    </message>
    <message>
        <source>う・うしろを見ろ！</source>
        <translation>L-look behind you!</translation>
    </message>
    <message>
        <source>金くれ・女よこせ・男いらん</source>
        <translation>Gimme cash, gimme girls, no guys</translation>
    </message>
    <message>
        <source>や・や・やっぱり</source>
        <translation>I-I-I knew it!</translation>
    </message>
    <message>
        <source>あなたはだんだん眠くなる</source>
        <translation>You are getting very sleepy...</translation>
    </message>
    <message>
        <source>城はある。だが道がないのだ</source>
        <translation>There&apos;s the castle. But no road.</translation>
    </message>
    <message>
        <source>もうちょっとガンバリやー！</source>
        <translation>Put your back into it!</translation>
    </message>
    <message>
        <source>鼻から牛乳！</source>
        <translation>Milk out the nose!</translation>
    </message>
    <message>
        <source>なんでそうなるの？</source>
        <translation>How did THAT happen?</translation>
    </message>
    <message>
        <source>わかっちゃいるけど</source>
        <translation>I know, I know, but...</translation>
    </message>
    <message>
        <source>ウーッ&#x3000;ウーッ！</source>
        <translation>Wee-oo! Wee-oo!</translation>
    </message>
    <message>
        <source>シーシュポスの神話</source>
        <translation>The Myth of Sisyphus</translation>
    </message>
    <message>
        <source>カムイ伝</source>
        <translation>The Legend of Kamui</translation>
    </message>
    <message>
        <source>ミレーヌ・ボワッサンド</source>
        <translation>Mylène Boissande</translation>
    </message>
    <message>
        <source>ピンクフロイド</source>
        <translation>Pink Floyd</translation>
    </message>
    <message>
        <source>田畑一草..砂の女</source>
        <translation>Issō Tabata.. Woman in the Dunes</translation>
    </message>
    <message>
        <source>ロドリグ</source>
        <translation>Rodrigue</translation>
    </message>
    <message>
        <source>モリッツ・ハーベン</source>
        <translation>Moritz Haben</translation>
    </message>
    <message>
        <source>ラ・フォンデ</source>
        <translation>La Fonde</translation>
    </message>
    <message>
        <source>ヨアヒム・グラウデン</source>
        <translation>Joachim Grauden</translation>
    </message>
    <message>
        <source>カルバ・ドゥエン</source>
        <translation>Kalba Duen</translation>
    </message>
    <message>
        <source>オト・ヴェルナス</source>
        <translation>Oto Vernas</translation>
    </message>
    <message>
        <source>エンリケータ・ボス</source>
        <translation>Enriqueta Bos</translation>
    </message>
    <message>
        <source>ニコラ・ペルダン</source>
        <translation>Nicolas Perdant</translation>
    </message>
    <message>
        <source>ロベル無伴奏チェロ組曲</source>
        <translation>Robel&apos;s Suites for Solo Cello</translation>
    </message>
    <message>
        <source>四畳半のおいどん</source>
        <translation>Oidon in his tiny bedsit</translation>
    </message>
    <message>
        <source>ツァラトストラかく語りき</source>
        <translation>Thus Spoke Zarathustra</translation>
    </message>
    <message>
        <source>悩みのないやつ程病んでいる</source>
        <translation>No worries? Then you&apos;re sick.</translation>
    </message>
    <message>
        <source>寂しい&#x3000;それがどうした</source>
        <translation>Lonely. So what?</translation>
    </message>
    <message>
        <source>もう嫌になった？</source>
        <translation>Had enough already?</translation>
    </message>
    <message>
        <source>好きだといって</source>
        <translation>Say you love me</translation>
    </message>
    <message>
        <source>答えは手のひらに</source>
        <translation>The answer&apos;s in your hands</translation>
    </message>
    <message>
        <source>早く寝たら</source>
        <translation>Why not go to bed?</translation>
    </message>
    <message>
        <source>あれあれ</source>
        <translation>Oh dear, oh dear</translation>
    </message>
    <message>
        <source>始めに言葉ありき</source>
        <translation>In the beginning was the Word</translation>
    </message>
    <message>
        <source>むちゃを言うな！</source>
        <translation>Don&apos;t be ridiculous!</translation>
    </message>
    <message>
        <source>それはできませんよー</source>
        <translation>No can do, pal!</translation>
    </message>
    <message>
        <source>へっへっへ</source>
        <translation>Heh heh heh</translation>
    </message>
    <message>
        <source>なんじゃ&#x3000;それ</source>
        <translation>What on earth is that?</translation>
    </message>
    <message>
        <source>ラーメン食べたくない？</source>
        <translation>Fancy a bowl of ramen?</translation>
    </message>
    <message>
        <source>アホか？</source>
        <translation>Are you daft?</translation>
    </message>
    <message>
        <source>絶対出来る</source>
        <translation>You can totally do it</translation>
    </message>
    <message>
        <source>ガンバレ&#x3000;&#x3000;わてがついとる</source>
        <translation>Go for it, I&apos;ve got your back</translation>
    </message>
    <message>
        <source>うんこしたい</source>
        <translation>I need a poo</translation>
    </message>
    <message>
        <source>わー！ハナミズキさんや！</source>
        <translation>Wow! It&apos;s Miss Dogwood!</translation>
    </message>
    <message>
        <source>ええ感じやなー</source>
        <translation>Ooh, nice one!</translation>
    </message>
    <message>
        <source>いてもたろか</source>
        <translation>Want a thump?</translation>
    </message>
    <message>
        <source>かもめはかもめ！</source>
        <translation>A gull is a gull!</translation>
    </message>
    <message>
        <source>遠くから何かがやってくる</source>
        <translation>Something&apos;s coming from afar...</translation>
    </message>
    <message>
        <source>じゃかましいー！</source>
        <translation>Oh, shut up already!</translation>
    </message>
    <message>
        <source>あの人でけた言うとったでー</source>
        <translation>That guy said he&apos;d done it, y&apos;know</translation>
    </message>
    <message>
        <source>ここはじっと考える</source>
        <translation>Time for some hard thinking</translation>
    </message>
    <message>
        <source>パチパチパチ</source>
        <translation>Clap clap clap</translation>
    </message>
    <message>
        <source>うわーっ！&#x3000;そんな</source>
        <translation>Whaaa! No way!</translation>
    </message>
    <message>
        <source>いとおかし</source>
        <translation>How very droll</translation>
    </message>
    <message>
        <source>腹がへった！！</source>
        <translation>I&apos;m starving!!</translation>
    </message>
    <message>
        <source>なかなか、いいセンスや！</source>
        <translation>Not bad, you&apos;ve got taste!</translation>
    </message>
    <message>
        <source>ふむふむ&#x3000;ええせんいってる</source>
        <translation>Hmm, now you&apos;re onto something</translation>
    </message>
    <message>
        <source>どひゃーーーぁ！</source>
        <translation>Holy mackerel!</translation>
    </message>
    <message>
        <source>歩く猥褻物．．．</source>
        <translation>A walking public indecency...</translation>
    </message>
    <message>
        <source>風とともに去りぬ</source>
        <translation>Gone with the Wind</translation>
    </message>
    <message>
        <source>月山</source>
        <translation>Mount Gassan</translation>
    </message>
    <message>
        <source>現象学を知ってるかい？</source>
        <translation>Ever heard of phenomenology?</translation>
    </message>
    <message>
        <source>しんだる</source>
        <translation>I&apos;m so dead</translation>
    </message>
    <message>
        <source>バカは時たまそう置くのや！</source>
        <translation>Fools put it there now and then!</translation>
    </message>
    <message>
        <source>まだか？</source>
        <translation>Done yet?</translation>
    </message>
    <message>
        <source>ううぅ．．．ぶざま</source>
        <translation>Ugh... how pathetic</translation>
    </message>
    <message>
        <source>本格的パズルの神髄．．．</source>
        <translation>The very soul of true puzzling...</translation>
    </message>
    <message>
        <source>わちゃちゃ．．．</source>
        <translation>Oopsie-daisy...</translation>
    </message>
    <message>
        <source>ニューロンの構築が．．</source>
        <translation>Rewiring my neurons..</translation>
    </message>
    <message>
        <source>暗黒物質&#x3000;&#x3000;時空の歪み</source>
        <translation>Dark matter. Warped spacetime.</translation>
    </message>
    <message>
        <source>このーータコ！</source>
        <translation>Why, you nitwit!</translation>
    </message>
    <message>
        <source>げげぇぇーー！</source>
        <translation>Yeeeugh!</translation>
    </message>
    <message>
        <source>多分あんたは出来ない．．</source>
        <translation>Maybe you just can&apos;t do it..</translation>
    </message>
    <message>
        <source>おたくはおたくでなくっちゃ</source>
        <translation>A nerd&apos;s gotta nerd</translation>
    </message>
    <message>
        <source>ドグラマグラ</source>
        <translation>Dogra Magra</translation>
    </message>
    <message>
        <source>そして&#x3000;誰もいなくなった</source>
        <translation>And Then There Were None</translation>
    </message>
    <message>
        <source>こんなん出来なきゃアホや！</source>
        <translation>Only a dope can&apos;t do this!</translation>
    </message>
    <message>
        <source>違いの分かる大人のパズル</source>
        <translation>A puzzle for discerning adults</translation>
    </message>
    <message>
        <source>バカ！！やり直しや！！</source>
        <translation>Dummy!! Start over!!</translation>
    </message>
    <message>
        <source>その駒の向きを変えて．．</source>
        <translation>Try turning that piece..</translation>
    </message>
    <message>
        <source>頭を冷やして考えな．．</source>
        <translation>Cool off and think it over..</translation>
    </message>
    <message>
        <source>不条理の谷間を越えて．．</source>
        <translation>Across the valley of the absurd..</translation>
    </message>
    <message>
        <source>トルネ全集</source>
        <translation>The Complete Works of Torne</translation>
    </message>
    <message>
        <source>あんたの脳味噌は腐っている</source>
        <translation>Your brain&apos;s gone rotten</translation>
    </message>
    <message>
        <source>悩めばその分喜びも大きい！</source>
        <translation>More agony, more ecstasy!</translation>
    </message>
    <message>
        <source>未知なる物へのあくなき探求</source>
        <translation>The endless quest for the unknown</translation>
    </message>
    <message>
        <source>ちょっとまって！</source>
        <translation>Hang on a sec!</translation>
    </message>
    <message>
        <source>これ&#x3000;めちゃ難しいやんけー</source>
        <translation>This is crazy hard, man!</translation>
    </message>
    <message>
        <source>わてが&#x3000;風鈴どす．．</source>
        <translation>&apos;Tis I, the wind chime..</translation>
    </message>
    <message>
        <source>青い月夜．．</source>
        <translation>A blue moonlit night..</translation>
    </message>
    <message>
        <source>んーん&#x3000;もうちょっとやのに</source>
        <translation>Mmm, and it was nearly there</translation>
    </message>
    <message>
        <source>あきらめるのはまだ早い</source>
        <translation>Too soon to give up</translation>
    </message>
    <message>
        <source>緑の駒をああすれば．．</source>
        <translation>If the green piece went there..</translation>
    </message>
    <message>
        <source>失敗は性行？の元．．</source>
        <translation>If at first you don&apos;t suc-sex?..</translation>
    </message>
    <message>
        <source>難しいパズルやなーぁ！</source>
        <translation>What a tough puzzle, eh!</translation>
    </message>
    <message>
        <source>クソー！あとちょっとで</source>
        <translation>Argh! Just a bit more and...</translation>
    </message>
    <message>
        <source>おしかったなーぁ！</source>
        <translation>Ooh, so close!</translation>
    </message>
    <message>
        <source>いつになったら出来るの？</source>
        <translation>When will you ever finish?</translation>
    </message>
    <message>
        <source>なんでできんのやろ．．</source>
        <translation>Why can&apos;t I get it..</translation>
    </message>
    <message>
        <source>もうちょっとで、できまっせ</source>
        <translation>Almost there, I tell ya</translation>
    </message>
    <message>
        <source>ほらほら&#x3000;出来そうや！？</source>
        <translation>See? You&apos;ve nearly got it!?</translation>
    </message>
    <message>
        <source>で、できちゃったのね！</source>
        <translation>Y-you actually did it!</translation>
    </message>
    <message>
        <source>おめでとう！！</source>
        <translation>Congratulations!!</translation>
    </message>
    <message>
        <source>あんたは&#x3000;えらいぃぃぃ！</source>
        <translation>You&apos;re amaaaazing!</translation>
    </message>
    <message>
        <source>マンモス&#x3000;うれピー！？</source>
        <translation>Mammoth happy-happy!?</translation>
    </message>
    <message>
        <source>おおっ！&#x3000;でけた！</source>
        <translation>Whoa! Done it!</translation>
    </message>
</context>
</TS>
